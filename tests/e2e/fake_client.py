"""A stand-in for the game client on this machine: an HTTPS server on 127.0.0.1 with
a self-signed certificate made when it starts, which checks the basic authentication
of every ask and answers champion select as the journey scripts it, and the lockfile
that publishes its port and password in a fixture install tree."""
import base64
import http.server
import json
import os
import secrets
import ssl
import subprocess
import threading
import time


def session(local_cell=2, champion=0, pick_intent=0):
    """A champion-select session document: five allies, the local player in
    `local_cell` holding `champion` (0: none) and hovering `pick_intent`."""
    team = [{"cellId": cell, "championId": 0, "championPickIntent": 0, "summonerId": 1000 + cell}
            for cell in range(5)]
    team[local_cell].update(championId=champion, championPickIntent=pick_intent)
    return {"localPlayerCellId": local_cell, "myTeam": team, "theirTeam": [], "timer": {"phase": "BAN_PICK"},
            "actions": [[{"actorCellId": local_cell, "championId": champion or pick_intent, "type": "pick",
                          "completed": champion != 0}]]}


class FakeClient:
    """Answers GET /lol-champ-select/v1/session with the scripted answer:
    ("none",) 404; ("session", document) 200 with it; ("status", n) n;
    ("body", text) 200 with text as it is; ("stall", seconds) an answer that waits."""

    def __init__(self, install_folder, work_folder):
        self.install_folder = install_folder
        self.work_folder = work_folder
        self.password = secrets.token_urlsafe(18)
        self.answer = ("none",)
        self.asks = 0
        self.bad_auth = 0
        self.other_paths = []
        self._lock = threading.Lock()
        self._server = None
        self._thread = None

    @property
    def lockfile(self):
        return os.path.join(self.install_folder, "lockfile")

    def _certificate(self):
        os.makedirs(self.work_folder, exist_ok=True)
        cert, key = (os.path.join(self.work_folder, name) for name in ("cert.pem", "key.pem"))
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                        "-days", "2", "-subj", "/CN=fake-game-client"], check=True, capture_output=True)
        return cert, key

    def start(self):
        client = self
        expected = "Basic " + base64.b64encode(f"riot:{self.password}".encode()).decode()

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                if self.headers.get("Authorization") != expected:
                    with client._lock:
                        client.bad_auth += 1
                    return self._reply(401, b'{"errorCode":"RPC_ERROR","httpStatus":401}')
                if self.path != "/lol-champ-select/v1/session":
                    with client._lock:
                        client.other_paths.append(self.path)
                    return self._reply(404, b"{}")
                with client._lock:
                    client.asks += 1
                    answer = client.answer
                kind = answer[0]
                if kind == "none":
                    return self._reply(404, b'{"errorCode":"RPC_ERROR","httpStatus":404,'
                                            b'"message":"No active delegate"}')
                if kind == "session":
                    return self._reply(200, json.dumps(answer[1]).encode())
                if kind == "status":
                    return self._reply(answer[1], b'{"httpStatus":%d}' % answer[1])
                if kind == "body":
                    return self._reply(200, answer[1].encode())
                if kind == "stall":
                    time.sleep(answer[1])
                    return self._reply(200, json.dumps(session(champion=1)).encode())
                raise ValueError(kind)

            def _reply(self, status, body):
                try:
                    self.send_response(status)
                    self.send_header("Content-Type", "application/json")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                except OSError:
                    pass

        cert, key = self._certificate()
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._server.daemon_threads = True
        self._server.socket = context.wrap_socket(self._server.socket, server_side=True)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        port = self._server.server_address[1]
        with open(self.lockfile, "w") as file:
            file.write(f"LeagueClient:{os.getpid()}:{port}:{self.password}:https")
        return self

    def stop(self):
        """The client goes away: the lockfile first, then the server."""
        if os.path.exists(self.lockfile):
            os.remove(self.lockfile)
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._server = None

    def set_answer(self, *answer):
        with self._lock:
            self.answer = answer

    def ask_count(self):
        with self._lock:
            return self.asks
