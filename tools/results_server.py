#!/usr/bin/env python3
"""Stand-in for the operator's results page and the free-proxy list, over HTTPS on 127.0.0.1,
plus a plain HTTP proxy that wants a user name and password (CONNECT for https).

The draws come from a JSON file: {"days": {"yyyymmdd": DAY}, "proxies": ["host:port", ...]}
where DAY is a list of draws {"nums": [5 numbers], "extras": [2 numbers] or null} or
{"mode": M, "draws": [...]} with M one of "404", "broken", "slow", "redirect", "gzip".
Days not in the table get a page with an empty draws area. "PROXY" in the proxy list stands
for the stand-in proxy's own address.

Prints "results=PORT proxy=PORT" on one line once both listen. Every request is appended to
the log file: "GET /path?query" for the results server, "CONNECT host:port user" for the proxy.
"""
import argparse
import base64
import gzip
import http.server
import json
import select
import socket
import socketserver
import ssl
import threading
import time
import urllib.parse

AREA_START = '<div id="drawsList">'
AREA_END = '<!-- while JQuery is not added to the grid... -->'
log_lock = threading.Lock()


def write_log(path, line):
    with log_lock, open(path, "a", encoding="utf-8") as log:
        log.write(line + "\n")


def draw_block(draw):
    mains = "".join(f"<li>{n}</li>" for n in draw["nums"])
    html = ('<div class="cuerpoRegionIzq"><div class="combinacion"><p>Lucky combination</p>'
            f'<ul>{mains}</ul></div>')
    if draw.get("extras") is not None:
        extras = "".join(f"<li>{n}</li>" for n in draw["extras"])
        html += f'<div class="cuerpoRegionMed"><p>Stars</p><ul>{extras}</ul></div>'
    return html + '<div class="cuerpoRegionDerecha"><p>prize table</p></div>'


def results_page(draws, broken=False):
    blocks = "".join(draw_block(d) for d in draws)
    end = "" if broken else AREA_END
    return f"<html><body><H1>Results</H1><DIV ID=\"drawsList\">{blocks}{end}<p>footer</p></body></html>"


def proxy_list_page(rows):
    cells = "".join(f"<tr><td>{r.split(':')[0]}</td><td>{r.split(':')[1]}</td><td>ES</td></tr>" for r in rows)
    return f"<html><table id=\"proxies\"><thead><tr><th>IP</th></tr></thead><tbody>{cells}</tbody></table></html>"


class ResultsHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body, headers=()):
        data = body.encode("latin-1", "replace") if isinstance(body, str) else body
        self.send_response(status)
        for key, value in headers:
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        server = self.server
        write_log(server.log_path, "GET " + self.path)
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        if url.path == "/moved":
            return self.send(200, results_page(server.redirected), [("Set-Cookie", "seen=1")])
        if url.path != "/en/buscador":
            rows = [r.replace("PROXY", f"127.0.0.1:{server.proxy_port}") for r in server.table.get("proxies", [])]
            return self.send(200, proxy_list_page(rows))
        d, m, y = query["startDate"][0].split("/")
        day = server.table.get("days", {}).get(f"{y}{m}{d}", [])
        mode, draws = ("", day) if isinstance(day, list) else (day["mode"], day.get("draws", []))
        if mode == "404":
            return self.send(404, "<html>Not Found</html>")
        if mode == "broken":
            return self.send(200, results_page(draws, broken=True))
        if mode == "slow":
            time.sleep(server.slow_seconds)
            return self.send(200, results_page(draws))
        if mode == "redirect":
            server.redirected = draws
            return self.send(302, "", [("Location", "/moved")])
        if mode == "gzip":
            return self.send(200, gzip.compress(results_page(draws).encode("latin-1")),
                             [("Content-Encoding", "gzip")])
        return self.send(200, results_page(draws))


class ResultsServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


class ProxyHandler(socketserver.StreamRequestHandler):
    def handle(self):
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.connection.recv(4096)
            if not chunk:
                return
            head += chunk
        lines = head.split(b"\r\n\r\n")[0].decode("latin-1").split("\r\n")
        method, target, _ = lines[0].split(" ", 2)
        headers = {k.strip().lower(): v.strip() for k, v in (l.split(":", 1) for l in lines[1:] if ":" in l)}
        user = ""
        auth = headers.get("proxy-authorization", "")
        if auth.lower().startswith("basic "):
            user, _, password = base64.b64decode(auth[6:]).decode("latin-1").partition(":")
            if password != self.server.password:
                user = ""
        write_log(self.server.log_path, f"{method} {target} {user}")
        if user != self.server.user:
            self.connection.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                                    b"Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n"
                                    b"Connection: close\r\n\r\n")
            return
        if method != "CONNECT":
            self.connection.sendall(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
            return
        host, port = target.rsplit(":", 1)
        upstream = socket.create_connection((host, int(port)))
        self.connection.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        pair = [self.connection, upstream]
        while True:
            ready, _, _ = select.select(pair, [], [], 30)
            if not ready:
                break
            for sock in ready:
                data = sock.recv(65536)
                if not data:
                    upstream.close()
                    return
                (upstream if sock is self.connection else self.connection).sendall(data)


class ProxyServer(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--proxy-user", default="tester")
    parser.add_argument("--proxy-password", default="secret")
    parser.add_argument("--slow-seconds", type=float, default=4)
    args = parser.parse_args()

    proxy = ProxyServer(("127.0.0.1", 0), ProxyHandler)
    proxy.log_path, proxy.user, proxy.password = args.log, args.proxy_user, args.proxy_password

    results = ResultsServer(("127.0.0.1", 0), ResultsHandler)
    with open(args.table, encoding="utf-8") as f:
        results.table = json.load(f)
    results.log_path, results.slow_seconds = args.log, args.slow_seconds
    results.proxy_port, results.redirected = proxy.server_address[1], []
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    results.socket = context.wrap_socket(results.socket, server_side=True)

    for server in (proxy, results):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"results={results.server_address[1]} proxy={proxy.server_address[1]}", flush=True)
    threading.Event().wait()  # serves until the process is ended


if __name__ == "__main__":
    main()
