/*
 * Tests that catalog settings are read from and written to the ini file, and that identities and
 * request identity fields are built from them. A missing machine id is created on first read and
 * stored, and user details written later are read back alongside it. The identity tests check
 * which settings each field takes and the fixed order, with escaping, of the fields sent with
 * requests.
 */
#include <gtest/gtest.h>

#include "catalog/catalog_client.h"
#include "settings/ini_file.h"
#include "test_support.h"

namespace quintela {
namespace {

// True only for exactly 32 upper-case hexadecimal digits.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// The first read creates a machine id and writes it back, so the second read returns the same one.
// Other sections of the file survive that write. A file in another directory gets a different id.
TEST(CatalogSettings, MachineIdIsMadeOnceAndKept) {
    test::TTempDir dir;
    const auto ini = dir / "Quintela_5r50.ini";
    test::WriteFileBytes(ini, "[DOWNLOAD]\r\nCaFile=ca.pem\r\n[CATALOG]\r\nHost=https://127.0.0.1:9\r\n");
    const TCatalogSettings first = ReadCatalogSettings(ini);
    EXPECT_TRUE(IsHexId(first.MachineId)) << first.MachineId;
    EXPECT_EQ(first.Host, "https://127.0.0.1:9");
    const TCatalogSettings second = ReadCatalogSettings(ini);
    EXPECT_EQ(second.MachineId, first.MachineId);
    TIniFile file(ini);
    file.Load();
    EXPECT_EQ(file.ReadString("DOWNLOAD", "CaFile", ""), "ca.pem");  // the rest of the file survives

    test::TTempDir other;
    EXPECT_NE(ReadCatalogSettings(other / "Quintela_5r50.ini").MachineId, first.MachineId);
}

TEST(CatalogSettings, UserIsWrittenAndReadBack) {
    test::TTempDir dir;
    const auto ini = dir / "Quintela_5r50.ini";
    // A missing file yields the default host and an empty user. Writing the user keeps the machine
    // id and the mail's case.
    const TCatalogSettings defaults = ReadCatalogSettings(ini);
    EXPECT_EQ(defaults.Host, DefaultCatalogHost);
    EXPECT_EQ(defaults.UserName, "");
    WriteCatalogUser(ini, "Пётр Иванов", "Petr@Example.org");
    const TCatalogSettings read = ReadCatalogSettings(ini);
    EXPECT_EQ(read.UserName, "Пётр Иванов");
    EXPECT_EQ(read.UserMail, "Petr@Example.org");
    EXPECT_EQ(read.MachineId, defaults.MachineId);

    const TCatalogIdentity identity = CatalogIdentityOf(read, 1033);
    EXPECT_EQ(identity.UserName, "Пётр Иванов");
    EXPECT_EQ(identity.UserMail, "Petr@Example.org");
    EXPECT_EQ(identity.MachineId, read.MachineId);
    EXPECT_EQ(identity.AppVersion, QUINTELA_VERSION);
    EXPECT_EQ(identity.AppId, CatalogAppId);
    EXPECT_EQ(identity.Lcid, 1033);
}

}  // namespace
}  // namespace quintela

namespace quintela {
namespace {

// Name and mail pass through CatalogEscape, while the machine id is sent as given. The overload
// taking name, mail and lcid replaces those three fields, keeping the order.
TEST(CatalogIdentity, FieldsGoInOrderWithNameAndMailEscaped) {
    TCatalogIdentity identity;
    identity.AppVersion = "2.1";
    identity.MachineId = "ABC";
    identity.UserName = "O'Neil \"Боб\"";
    identity.UserMail = "bob?@x.org";
    identity.Lcid = 1033;
    const TCatalogClient client("https://host.example/", identity, {});
    EXPECT_EQ(
        client.IdentityFields(),
        (std::vector<std::string>{"appid=" + std::string(CatalogAppId), "appver=2.1", "hwdid=ABC",
                                  "cl_name=O\\'Neil \\\"Боб\\\"", "cl_mail=bob\\?@x.org", "cl_lcid=1033"}));
    EXPECT_EQ(client.IdentityFields("Автор\n", "a@b", 1049).at(3), "cl_name=Автор\\n");
    EXPECT_EQ(client.IdentityFields("Автор\n", "a@b", 1049).at(5), "cl_lcid=1049");
}

}  // namespace
}  // namespace quintela
