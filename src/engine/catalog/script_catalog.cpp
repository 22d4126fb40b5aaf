/*
 * Turns scenario catalog operations into form-field posts through the shared catalog client, then
 * maps the reply rows back into TScriptInfo, TScriptRating, ids and flags. Each request is a list
 * of "name=value" strings, and text values pass through CatalogEscape. Listing, rating, publishing
 * and deleting also append the client's identity fields. Rows are read with the Row* helpers, so
 * missing elements become defaults and malformed Base64 throws ECatalogError. ScriptInfoOf derives
 * the Mine, UsableHere and Editable flags from the client identity, and PublishedScriptInfo builds
 * the same shape locally from the dialog data.
 */
#include "catalog/script_catalog.h"

#include "catalog/catalog_reply.h"
#include "catalog/catalog_text.h"
#include "core/text_encoding.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Paths given to FClient.Post; publishing and deleting both go to PutPath and are told apart only
// by the del_mode field.
constexpr const char* ListPath = "/scripts/scr_getlist.php";
constexpr const char* TextPath = "/scripts/scr_getdata.php";
constexpr const char* RatePath = "/scripts/scr_setrate.php";
constexpr const char* TitlePath = "/scripts/scr_chktitle.php";
constexpr const char* PutPath = "/scripts/scr_putscript.php";
constexpr const char* RatingsPath = "/scripts/scr_getrates.php";

// Numbers are sent unescaped, e.g. Field("scr_id", 42) gives "scr_id=42"; the bool overload sends
// 1 or 0.
std::string Field(const char* name, int value) { return std::string(name) + "=" + std::to_string(value); }
std::string Field(const char* name, bool value) { return std::string(name) + (value ? "=1" : "=0"); }
// Only the value part is escaped; the name and the '=' are sent as they are.
std::string EscapedField(const char* name, const std::string& value) {
    return std::string(name) + "=" + CatalogEscape(value);
}

void Append(std::vector<std::string>& fields, const std::vector<std::string>& more) {
    fields.insert(fields.end(), more.begin(), more.end());
}

// The fields publish and delete share before the text and the identity.
std::vector<std::string> PutFields(int deleteMode, int32_t id, bool universal, bool isPublic,
                                   const std::string& title, const std::string& description) {
    // del_mode 0 stores and 1 deletes (see Publish and Delete); both booleans go out as 1 or 0.
    return {Field("del_mode", deleteMode),    Field("scr_id", id),
            Field("scr_uniapps", universal),  Field("scr_publics", isPublic),
            EscapedField("scr_title", title), EscapedField("scr_descr", description)};
}

TScriptInfo ScriptInfoOf(const TCatalogRow& row, const TCatalogIdentity& identity) {
    TScriptInfo info;
    info.Id = RowInt(row, "id", 0);
    info.AppName = RowText(row, "app_name");
    info.AppVersion = RowText(row, "app_ver");
    info.AuthorName = RowText(row, "key_cl_name");
    info.AuthorMail = RowText(row, "key_cl_mail");
    // A row without key_cl_lcid falls back to the user's own locale id rather than 0.
    info.Language = RowInt(row, "key_cl_lcid", identity.Lcid);
    // Only positive values set the flags, so a missing element (default 0) or a negative one reads
    // as false.
    info.Universal = RowInt(row, "uniapps", 0) > 0;
    info.Public = RowInt(row, "publics", 0) > 0;
    info.Created = RowUtcTime(row, "created");
    info.RatingAverage = RowFloat(row, "rating_avg");
    info.RatingCount = RowInt(row, "rating_cnt", 0);
    info.YourRating = RowInt(row, "rating_you", 0);
    info.Downloads = RowInt(row, "downloads", 0);
    info.LastDownload = RowUtcTime(row, "last_download");
    // Both texts arrive Base64-encoded. A malformed value throws ECatalogError and ends the whole
    // List call, not just this row.
    info.Title = RowBase64Text(row, "title");
    info.Description = RowBase64Text(row, "descr");
    info.Mine = IsOwnMail(info.AuthorMail, identity.UserMail);
    // Usable when marked universal or when app_guid matches the client's AppId ignoring case.
    // Editable also needs Mine, so the user's own entries made for another application stay
    // read-only.
    info.UsableHere = info.Universal || SameTextNoCase(RowText(row, "app_guid"), identity.AppId);
    info.Editable = info.Mine && info.UsableHere;
    return info;
}

}  // namespace

// Built once on the first call and kept for the rest of the program, so the returned reference
// stays valid.
const std::vector<std::string>& ScriptCatalogFilterNames() {
    static const std::vector<std::string> names = {TX_NOOP("Скрытые"),
                                                   TX_NOOP("Все, включая скрытые"),
                                                   TX_NOOP("Все, кроме скрытых (по умолчанию)"),
                                                   TX_NOOP("Только мои"),
                                                   TX_NOOP("Только публичные"),
                                                   TX_NOOP("С моими оценками"),
                                                   TX_NOOP("Без моих оценок"),
                                                   TX_NOOP("Новые (24 часа с момента публикации)")};
    return names;
}

// Id keeps TScriptData's default of -1, which Publish sends as a new entry. Public also defaults
// to true.
TScriptData NewScriptData(const TCatalogIdentity& identity) {
    TScriptData data;
    data.AuthorName = identity.UserName;
    data.Language = identity.Lcid;
    return data;
}

// Keeps the listed id, so publishing this data replaces that entry instead of adding one.
TScriptData ScriptDataOf(const TScriptInfo& info) {
    TScriptData data;
    data.Id = info.Id;
    data.AuthorName = info.AuthorName;
    data.Language = info.Language;
    data.Universal = info.Universal;
    data.Public = info.Public;
    data.Title = info.Title;
    data.Description = info.Description;
    return data;
}

// The author mail is set to the user's own, so all three flags hold. Ratings, downloads and the
// last download stay zero.
TScriptInfo PublishedScriptInfo(const TScriptData& data, int32_t id, const TCatalogIdentity& identity,
                                int64_t now) {
    TScriptInfo info;
    info.Id = id;
    info.AppName = identity.AppName;
    info.AppVersion = identity.AppVersion;
    info.AuthorName = data.AuthorName;
    info.AuthorMail = identity.UserMail;
    info.Language = data.Language;
    info.Universal = data.Universal;
    info.Public = data.Public;
    info.Created = now;
    info.Title = data.Title;
    info.Description = data.Description;
    info.Mine = info.Editable = info.UsableHere = true;
    return info;
}

// Each row is judged against the client's current identity; an empty reply gives an empty list.
std::vector<TScriptInfo> TScriptCatalog::List(int filterIndex) const {
    std::vector<std::string> fields = {Field("fltid", filterIndex - 1)};
    Append(fields, FClient.IdentityFields());
    std::vector<TScriptInfo> list;
    for (const TCatalogRow& row : FClient.Post(ListPath, fields))
        list.push_back(ScriptInfoOf(row, FClient.Identity()));
    return list;
}

std::string TScriptCatalog::GetText(int32_t id) const {
    // Only the first row with a non-empty decoded script is used; rows without text are skipped,
    // and with none the result is "".
    for (const TCatalogRow& row : FClient.Post(TextPath, {Field("scr_id", id)})) {
        const std::string text = RowBase64Text(row, "script");
        if (text.empty()) continue;
        std::string joined;
        // The lines are rejoined with '\n' only between them, so the result has no trailing break.
        for (const std::string& line : SplitLines(text)) {
            if (!joined.empty()) joined += '\n';
            joined += line;
        }
        return joined;
    }
    return "";
}

void TScriptCatalog::Rate(int32_t id, int value, const std::string& notes) const {
    std::vector<std::string> fields = {Field("scr_id", id), Field("rate_value", value),
                                       EscapedField("rate_notes", notes)};
    Append(fields, FClient.IdentityFields());
    // Any row with a negative res_code fails the call. A missing res_code reads as 0 and passes,
    // so an empty reply is no error.
    for (const TCatalogRow& row : FClient.Post(RatePath, fields)) {
        const int32_t code = RowInt(row, "res_code", 0);
        if (code < 0) throw ECatalogError(Tx("Код возврата: ") + std::to_string(code));
    }
}

// The title is free only when some row has ret_code 0. An empty reply, or a missing ret_code
// (default -1), counts as taken.
bool TScriptCatalog::TitleIsFree(int32_t id, const std::string& title) const {
    for (const TCatalogRow& row :
         FClient.Post(TitlePath, {Field("scr_id", id), EscapedField("scr_title", title)}))
        if (RowInt(row, "ret_code", -1) == 0) return true;
    return false;
}

// The escaped script follows the shared fields. The identity carries the dialog's author name and
// language with the user's own mail.
int32_t TScriptCatalog::Publish(const TScriptData& data, const std::string& scriptText) const {
    std::vector<std::string> fields =
        PutFields(0, data.Id, data.Universal, data.Public, data.Title, data.Description);
    fields.push_back(EscapedField("scr_script", scriptText));
    Append(fields, FClient.IdentityFields(data.AuthorName, FClient.Identity().UserMail, data.Language));
    // The first row with a positive id_scripts gives the result. Zero or missing ids are skipped,
    // and without a positive id the call throws.
    for (const TCatalogRow& row : FClient.Post(PutPath, fields)) {
        const int32_t id = RowInt(row, "id_scripts", 0);
        if (id > 0) return id;
    }
    throw ECatalogError(Tx("Сервер не сообщил номер сохранённого сценария"));
}

// Sends the entry's listed properties with del_mode 1 and no script text.
bool TScriptCatalog::Delete(const TScriptInfo& info) const {
    std::vector<std::string> fields =
        PutFields(1, info.Id, info.Universal, info.Public, info.Title, info.Description);
    Append(fields, FClient.IdentityFields(info.AuthorName, FClient.Identity().UserMail, info.Language));
    const std::vector<TCatalogRow> rows = FClient.Post(PutPath, fields);
    // Only the first row counts, and only an id_scripts of exactly 0 means deleted; a missing
    // element defaults to -1 and gives false.
    return !rows.empty() && RowInt(rows.front(), "id_scripts", -1) == 0;
}

std::vector<TScriptRating> TScriptCatalog::Ratings(int32_t id) const {
    std::vector<TScriptRating> ratings;
    // One rating per row, in reply order; missing elements give empty strings, a rate of 0 and a
    // time of 0.
    for (const TCatalogRow& row : FClient.Post(RatingsPath, {Field("scr_id", id)})) {
        TScriptRating rating;
        rating.Name = RowText(row, "key_cl_name");
        rating.Rate = RowInt(row, "rate", 0);
        rating.Created = RowUtcTime(row, "created");
        rating.AppName = RowText(row, "app_name");
        rating.AppVersion = RowText(row, "app_ver");
        rating.Notes = RowText(row, "notes");
        ratings.push_back(rating);
    }
    return ratings;
}

}  // namespace quintela
