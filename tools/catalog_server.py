#!/usr/bin/env python3
"""Stand-in for the catalog service of scenarios and systems, over HTTPS on 127.0.0.1.

Keeps scenarios, ratings and systems in memory, optionally seeded from a JSON file:
  {"scripts": [SCRIPT], "ratings": [RATING], "systems": [SYSTEM]}
  SCRIPT: {"id", "title", "descr", "script", "author", "mail", "hwdid", "lcid", "app_name", "app_ver",
           "app_guid", "uniapps", "publics", "created" ("yyyy-mm-dd hh:mm:ss" UTC, default now),
           "downloads", "last_download", "fault", "list_fault"}
  RATING: {"scr_id", "name", "mail", "hwdid", "rate", "notes", "created", "app_name", "app_ver"}
  SYSTEM: {"id", "nums", "olap", "csize", "title", "descr", "author", "mail", "hwdid", "url", "clist",
           "created", "downloads", "last_download", "fault", "list_fault"}
"fault" spoils the reply of the entry's text or combinations, "list_fault" its row of the list:
"truncated" (the reply cut before its end), "no_end_tag" (an element without its end tag),
"bad_base64", "bad_utf8".

Only the author (the same cl_mail, letter case ignored, and hwdid) may replace or delete an
entry. A rating is 1..5; 0 removes the user's rating, -1 hides the scenario from that user.
fltid: -1 hidden only, 0 all with the hidden, 1 all but hidden, 2 only mine, 3 only public,
4 with my rating, 5 without my rating, 6 created within 24 hours; from 1 on the hidden ones are
left out. Private scenarios are listed to their author only.

Prints "port=PORT" once it listens. Every request is appended to the log file as
"POST /path body" with the body as it arrived (URL-encoded).
"""
import argparse
import base64
import datetime
import http.server
import json
import socketserver
import ssl
import threading
import urllib.parse

ESCAPES = {"0": "\0", "1": "\1", "2": "\2", "3": "\3", "4": "\4", "5": "\5", "6": "\6", "a": "\a", "b": "\b",
           "t": "\t", "n": "\n", "v": "\v", "f": "\f", "r": "\r", "e": "\x1b", '"': '"', "'": "'", "?": "?",
           "\\": "\\"}
lock = threading.Lock()


def unescape(value):
    """The reverse of the client's escaping of request values."""
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in ESCAPES:
            out.append(ESCAPES[value[i + 1]])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def now_text(delta_hours=0):
    moment = datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=delta_hours)
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def age_hours(text):
    moment = datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S").replace(tzinfo=datetime.timezone.utc)
    return (datetime.datetime.now(datetime.timezone.utc) - moment).total_seconds() / 3600


def b64(text):
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def element(name, value, fault=None):
    if fault == "bad_base64":
        value = "@@not base64@@"
    elif fault == "bad_utf8":
        value = base64.b64encode(b"\xd2\xe5\xf1\xf2").decode("ascii")
    if fault == "no_end_tag":
        return f"<{name}>{value}"
    return f"<{name}>{value}</{name}>"


def reply(rows, fault=None):
    body = "<result>" + "".join(f"<row>{row}</row>" for row in rows) + "</result>"
    if fault == "truncated":
        body = body[: len(body) - len("</row></result>") - 3]
    return body


def error_reply(text):
    return reply([element("error", text)])


class Catalog:
    def __init__(self, seed):
        self.scripts = {s["id"]: dict(s) for s in seed.get("scripts", [])}
        self.ratings = [dict(r) for r in seed.get("ratings", [])]
        self.systems = {s["id"]: dict(s) for s in seed.get("systems", [])}
        self.next_id = max([0] + list(self.scripts) + list(self.systems)) + 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1


def same_user(entry, form):
    return (entry.get("mail", "").lower() == form.get("cl_mail", "").lower() and entry.get("mail")
            and entry.get("hwdid", "") == form.get("hwdid", ""))


class CatalogHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, body):
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        raw = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode("ascii", "replace")
        if self.server.log_path:
            with lock, open(self.server.log_path, "a", encoding="utf-8") as log:
                log.write(f"POST {self.path} {raw}\n")
        form = {k: v for k, v in urllib.parse.parse_qsl(raw, keep_blank_values=True, encoding="utf-8")}
        for key in ("cl_name", "cl_mail"):
            form[key] = unescape(form.get(key, ""))
        handler = getattr(self, "on_" + self.path.rsplit("/", 1)[-1].replace(".php", ""), None)
        if handler is None:
            return self.send(error_reply("Неизвестный запрос"))
        with lock:
            return self.send(handler(self.server.catalog, form))

    # Scenarios.

    def user_rating(self, catalog, scr_id, form):
        for rating in catalog.ratings:
            if rating["scr_id"] == scr_id and same_user(rating, form):
                return rating
        return None

    def on_scr_getlist(self, catalog, form):
        fltid = int(form.get("fltid", "1"))
        rows = []
        for s in sorted(catalog.scripts.values(), key=lambda s: s["id"]):
            mine = s.get("mail", "").lower() == form["cl_mail"].lower() and form["cl_mail"] != ""
            if not s.get("publics", 1) and not mine:
                continue
            own = self.user_rating(catalog, s["id"], form)
            you = own["rate"] if own else 0
            created = s.get("created") or now_text()
            keep = {-1: you < 0, 0: True, 1: True, 2: mine, 3: bool(s.get("publics", 1)), 4: you > 0, 5: you == 0,
                    6: age_hours(created) <= 24}.get(fltid, False)
            if not keep or (fltid >= 1 and you < 0):
                continue
            rates = [r["rate"] for r in catalog.ratings if r["scr_id"] == s["id"] and r["rate"] > 0]
            fault = s.get("list_fault")
            row = "".join([
                element("id", s["id"]), element("app_name", s.get("app_name", "Quintela_5r50")),
                element("app_ver", s.get("app_ver", "1.0")), element("key_cl_name", s.get("author", "")),
                element("key_cl_mail", s.get("mail", "")), element("key_cl_lcid", s.get("lcid", 1049)),
                element("uniapps", s.get("uniapps", 0)), element("publics", s.get("publics", 1)),
                element("created", created),
                element("rating_avg", f"{sum(rates) / len(rates):.4f}" if rates else "0"),
                element("rating_cnt", len(rates)), element("rating_you", you),
                element("downloads", s.get("downloads", 0)), element("last_download", s.get("last_download", "")),
                element("title", b64(s.get("title", "")), fault), element("descr", b64(s.get("descr", ""))),
                element("app_guid", s.get("app_guid", "")),
            ])
            rows.append(row)
        truncated = any(s.get("list_fault") == "truncated" for s in catalog.scripts.values())
        return reply(rows, "truncated" if truncated else None)

    def on_scr_getdata(self, catalog, form):
        s = catalog.scripts.get(int(form.get("scr_id", "0")))
        if s is None:
            return error_reply("Сценарий не найден")
        s["downloads"] = s.get("downloads", 0) + 1
        s["last_download"] = now_text()
        return reply([element("script", b64(s.get("script", "")), s.get("fault"))], s.get("fault"))

    def on_scr_setrate(self, catalog, form):
        scr_id, value = int(form.get("scr_id", "0")), int(form.get("rate_value", "0"))
        if scr_id not in catalog.scripts:
            return reply([element("res_code", -1)])
        if value < -1 or value > 5:
            return reply([element("res_code", -2)])
        own = self.user_rating(catalog, scr_id, form)
        if own:
            catalog.ratings.remove(own)
        if value != 0:
            catalog.ratings.append({"scr_id": scr_id, "name": form["cl_name"], "mail": form["cl_mail"],
                                    "hwdid": form.get("hwdid", ""), "rate": value,
                                    "notes": unescape(form.get("rate_notes", "")), "created": now_text(),
                                    "app_name": "Quintela_5r50", "app_ver": form.get("appver", "")})
        return reply([element("res_code", 0)])

    def on_scr_chktitle(self, catalog, form):
        scr_id, title = int(form.get("scr_id", "0")), unescape(form.get("scr_title", "")).lower()
        taken = any(s["id"] != scr_id and s.get("title", "").lower() == title for s in catalog.scripts.values())
        return reply([element("ret_code", 1 if taken else 0)])

    def on_scr_putscript(self, catalog, form):
        scr_id = int(form.get("scr_id", "-1"))
        if scr_id > 0:
            s = catalog.scripts.get(scr_id)
            if s is None:
                return error_reply("Сценарий не найден")
            if not same_user(s, form):
                return error_reply("Изменять и удалять сценарий может только его автор")
            if form.get("del_mode") == "1":
                del catalog.scripts[scr_id]
                catalog.ratings = [r for r in catalog.ratings if r["scr_id"] != scr_id]
                return reply([element("id_scripts", 0)])
        elif form.get("del_mode") == "1":
            return error_reply("Сценарий не найден")
        else:
            scr_id = catalog.new_id()
            s = catalog.scripts.setdefault(scr_id, {"id": scr_id, "downloads": 0})
        s.update({"title": unescape(form.get("scr_title", "")), "descr": unescape(form.get("scr_descr", "")),
                  "script": unescape(form.get("scr_script", "")), "author": form["cl_name"],
                  "mail": form["cl_mail"], "hwdid": form.get("hwdid", ""), "lcid": int(form.get("cl_lcid", "0")),
                  "uniapps": int(form.get("scr_uniapps", "0")), "publics": int(form.get("scr_publics", "0")),
                  "app_guid": form.get("appid", ""), "app_ver": form.get("appver", ""), "created": now_text()})
        return reply([element("id_scripts", scr_id)])

    def on_scr_getrates(self, catalog, form):
        scr_id = int(form.get("scr_id", "0"))
        rows = ["".join([element("key_cl_name", r.get("name", "")), element("rate", r["rate"]),
                         element("created", r.get("created", now_text())),
                         element("app_name", r.get("app_name", "")), element("app_ver", r.get("app_ver", "")),
                         element("notes", r.get("notes", ""))])
                for r in catalog.ratings if r["scr_id"] == scr_id and r["rate"] > 0]
        return reply(rows)

    # Systems.

    def on_sys_getlist(self, catalog, form):
        maxnums, comblen = int(form.get("maxnums", "0")), int(form.get("comblen", "0"))
        rows = []
        for s in sorted(catalog.systems.values(), key=lambda s: s["id"]):
            if comblen != 5 or s.get("nums", 0) > maxnums:
                continue
            fault = s.get("list_fault")
            rows.append("".join([
                element("id", s["id"]), element("nums", s.get("nums", 0)), element("olap", s.get("olap", 0)),
                element("csize", s.get("csize", 0)), element("title", b64(s.get("title", "")), fault),
                element("descr", b64(s.get("descr", ""))), element("author", s.get("author", "")),
                element("cl_mail", s.get("mail", "")), element("url", s.get("url", "")),
                element("created", s.get("created") or now_text()), element("downloads", s.get("downloads", 0)),
                element("last_download", s.get("last_download", "")),
            ]))
        truncated = any(s.get("list_fault") == "truncated" for s in catalog.systems.values())
        return reply(rows, "truncated" if truncated else None)

    def on_sys_getdata(self, catalog, form):
        s = catalog.systems.get(int(form.get("sys_id", "0")))
        if s is None:
            return error_reply("Система не найдена")
        s["downloads"] = s.get("downloads", 0) + 1
        s["last_download"] = now_text()
        return reply([element("clist", b64(s.get("clist", "")), s.get("fault"))], s.get("fault"))

    def on_sys_putdata(self, catalog, form):
        sys_id = int(form.get("sys_id", "-1"))
        if sys_id > 0:
            s = catalog.systems.get(sys_id)
            if s is None:
                return error_reply("Система не найдена")
            if not same_user(s, form):
                return error_reply("Изменять и удалять систему может только её автор")
            if form.get("del_mode") == "1":
                del catalog.systems[sys_id]
                return reply([element("id_systems", 0)])
        elif form.get("del_mode") == "1":
            return error_reply("Система не найдена")
        else:
            sys_id = catalog.new_id()
            s = catalog.systems.setdefault(sys_id, {"id": sys_id, "downloads": 0})
        try:
            clist = unescape(base64.b64decode(form.get("clist", ""), validate=True).decode("utf-8"))
        except ValueError:
            return error_reply("Неверный список комбинаций")
        s.update({"nums": int(form.get("nums", "0")), "olap": int(form.get("olap", "0")),
                  "csize": int(form.get("csize", "0")), "title": unescape(form.get("title", "")),
                  "descr": unescape(form.get("descr", "")), "clist": clist, "url": form.get("url", ""),
                  "author": form["cl_name"], "mail": form["cl_mail"], "hwdid": form.get("hwdid", ""),
                  "created": now_text()})
        return reply([element("id_systems", sys_id)])


class CatalogServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", help="JSON file with the starting entries")
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--log", default="")
    args = parser.parse_args()

    seed = {}
    if args.seed:
        with open(args.seed, encoding="utf-8") as f:
            seed = json.load(f)
    server = CatalogServer(("127.0.0.1", 0), CatalogHandler)
    server.catalog, server.log_path = Catalog(seed), args.log
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"port={server.server_address[1]}", flush=True)
    threading.Event().wait()  # serves until the process is ended


if __name__ == "__main__":
    main()
