#!/usr/bin/env python3
"""Two computers sharing one documents folder through Syncthing, on loopback.

Starts two Syncthing instances (own homes, keys, ports; discovery, relays, NAT and usage
reporting off), each sharing its documents folder with the other, and checks through
quillbox-cli what a business sees: a docket submitted on A is listed on B, a template made on A
renders identically on B, a clean-up on B while A's template is still arriving removes nothing,
{series} numbering gives each computer its own numbers, and a draft changed on both while the
shared folder is paused on both keeps both versions. Stops its Syncthing processes itself, also
when a check fails.

Usage: two_computers.py --cli PATH [--syncthing PATH] [--keep]
"""

import argparse
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zipfile
import zlib
from pathlib import Path

FOLDER_ID = "quillbox-docs"
DEADLINE = time.monotonic() + 110  # the whole test stays under two minutes
API_KEY = "quillbox-sync-test-key"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, predicate, timeout=40.0, interval=0.2):
    end = min(time.monotonic() + timeout, DEADLINE)
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def png_bytes(width, height, rgb):
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def template_json(name, pattern):
    text_style = {"content": "", "align": "left", "bold": False, "italic": False,
                  "underline": False, "fontSize": 14.0, "color": 4280361249}
    return json.dumps({
        "formWidth": 400, "formHeight": 300, "name": name,
        "widgets": [
            {"id": "number", "type": "input", "centerX": 200.0, "centerY": 60.0,
             "text": dict(text_style, content="Number", fontSize=11.0),
             "input": {"inputName": "number", "label": "Number", "keyboard": "text",
                       "defaultMode": "none", "defaultCustomText": "", "editableValue": "",
                       "order": 0, "currencyMode": "none", "currencyCode": "",
                       "inputTextStyle": text_style, "numbering": pattern},
             "style": {"width": 200.0, "height": 60.0, "borderWidth": 1.0,
                       "borderColor": 4288585374, "backgroundColor": 4294967295}},
            {"id": "logo", "type": "image", "centerX": 200.0, "centerY": 200.0,
             "image": {"assetPath": "logo.png"},
             "style": {"width": 120.0, "height": 60.0}},
        ]}, indent=2)


class Computer:
    def __init__(self, name, root, syncthing):
        self.name = name
        self.home = root / (name + "-syncthing")
        self.documents = root / (name + "-documents")
        self.data = root / (name + "-data")  # the user's own folders: never shared
        self.syncthing = syncthing
        self.gui_port = free_port()
        self.listen_port = free_port()
        self.process = None
        self.device_id = None
        self.log = None

    # The program's records outside the documents folder are this computer's own.
    def env(self):
        env = dict(os.environ)
        env["XDG_DATA_HOME"] = str(self.data / "share")
        env["XDG_CONFIG_HOME"] = str(self.data / "config")
        env["XDG_CACHE_HOME"] = str(self.data / "cache")
        env["QT_QPA_PLATFORM"] = "offscreen"
        return env

    def generate(self):
        out = subprocess.run(
            [self.syncthing, "generate", "--home", str(self.home), "--no-default-folder",
             "--skip-port-probing"], capture_output=True, text=True, timeout=60, check=True)
        for line in (out.stdout + out.stderr).splitlines():
            if "Device ID:" in line:
                self.device_id = line.split("Device ID:")[1].strip()
        check(self.device_id, self.name + ": no device id from syncthing generate")

    def write_config(self, peer, dials):
        # Only one side dials: when both dial at once, the two crossing connections can each
        # wait out Syncthing's 20 s hello timeout and then its reconnect interval. The other
        # side only accepts, and a failed dial is retried within a second.
        def device(c, address):
            return (f'<device id="{c.device_id}" name="{c.name}" compression="metadata" '
                    f'introducer="false" skipIntroductionRemovals="false" introducedBy="">'
                    f'<address>{address}</address><paused>false</paused>'
                    f'<autoAcceptFolders>false</autoAcceptFolders></device>')
        config = f"""<configuration version="36">
  <folder id="{FOLDER_ID}" label="Documents" path="{self.documents}" type="sendreceive"
          rescanIntervalS="2" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false"
          autoNormalize="true">
    <filesystemType>basic</filesystemType>
    <device id="{self.device_id}" introducedBy=""></device>
    <device id="{peer.device_id}" introducedBy=""></device>
    <minDiskFree unit="%">0</minDiskFree>
    <versioning></versioning>
    <copiers>0</copiers><pullerMaxPendingKiB>0</pullerMaxPendingKiB><hashers>0</hashers>
    <order>random</order><ignoreDelete>false</ignoreDelete>
    <scanProgressIntervalS>0</scanProgressIntervalS><pullerPauseS>0</pullerPauseS>
    <maxConflicts>10</maxConflicts><disableSparseFiles>false</disableSparseFiles>
    <disableTempIndexes>false</disableTempIndexes><paused>false</paused>
    <weakHashThresholdPct>25</weakHashThresholdPct><markerName>.stfolder</markerName>
  </folder>
  {device(self, "dynamic")}
  {device(peer, f"tcp://127.0.0.1:{peer.listen_port}" if dials else "dynamic")}
  <gui enabled="true" tls="false" debugging="false">
    <address>127.0.0.1:{self.gui_port}</address>
    <apikey>{API_KEY}</apikey>
    <theme>default</theme>
  </gui>
  <options>
    <listenAddress>tcp://127.0.0.1:{self.listen_port}</listenAddress>
    <globalAnnounceEnabled>false</globalAnnounceEnabled>
    <localAnnounceEnabled>false</localAnnounceEnabled>
    <relaysEnabled>false</relaysEnabled>
    <natEnabled>false</natEnabled>
    <reconnectionIntervalS>1</reconnectionIntervalS>
    <startBrowser>false</startBrowser>
    <urAccepted>-1</urAccepted>
    <urSeen>3</urSeen>
    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
    <crashReportingEnabled>false</crashReportingEnabled>
    <announceLANAddresses>false</announceLANAddresses>
    <setLowPriority>false</setLowPriority>
    <minHomeDiskFree unit="%">0</minHomeDiskFree>
  </options>
</configuration>
"""
        (self.home / "config.xml").write_text(config)

    def start(self):
        self.documents.mkdir(parents=True, exist_ok=True)
        (self.documents / ".stfolder").mkdir(exist_ok=True)
        env = dict(os.environ, STNOUPGRADE="1", STNORESTART="1", STNODEFAULTFOLDER="1")
        self.log = open(self.home / "test.log", "w")
        self.process = subprocess.Popen(
            [self.syncthing, "serve", "--home", str(self.home), "--no-browser", "--no-restart",
             "--no-upgrade", f"--gui-address=http://127.0.0.1:{self.gui_port}",
             f"--gui-apikey={API_KEY}"],
            stdout=self.log, stderr=subprocess.STDOUT, env=env, start_new_session=True)

    def rest(self, method, path, timeout=5, body=None):
        request = urllib.request.Request(f"http://127.0.0.1:{self.gui_port}{path}", method=method,
                                         headers={"X-API-Key": API_KEY},
                                         data=None if body is None else json.dumps(body).encode())
        with urllib.request.urlopen(request, timeout=timeout) as response:
            body = response.read()
        return json.loads(body) if body.strip() else None

    def try_rest(self, method, path):
        try:
            return self.rest(method, path)
        except (OSError, ValueError):
            return None

    def scan(self):
        self.try_rest("POST", f"/rest/db/scan?folder={FOLDER_ID}")

    def stop(self):
        if not self.process:
            return
        if self.process.poll() is None:
            self.try_rest("POST", "/rest/system/shutdown")
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(timeout=10)
        self.log.close()

    def cli(self, *arguments, ok=True):
        result = subprocess.run([CLI, *arguments], capture_output=True, text=True, timeout=60,
                                env=self.env())
        if ok and result.returncode != 0:
            raise Failure(f"{self.name}: quillbox-cli {' '.join(arguments)} failed "
                          f"({result.returncode}): {result.stderr.strip()}")
        return result

    def quillbox(self, relative=""):
        return self.documents / "quillbox" / relative


def synced(source, target, relative):
    """Waits until `relative` under the documents folders holds the same bytes on both."""
    source.scan()

    def same():
        a = source.documents / relative
        b = target.documents / relative
        return a.is_file() and b.is_file() and a.read_bytes() == b.read_bytes()
    wait_for(f"{relative} to arrive on {target.name}", same)


def conflict_copies(computer):
    return sorted(str(p.relative_to(computer.documents))
                  for p in computer.documents.rglob("*.sync-conflict-*"))


def completed_lines(computer):
    out = computer.cli("completed", "--documents", str(computer.documents), "--long").stdout
    return [line.split("\t") for line in out.splitlines() if line]


def run(a, b, work):
    for c in (a, b):
        c.generate()
    a.write_config(b, dials=True)
    b.write_config(a, dials=False)
    for c in (a, b):
        c.start()
    for c in (a, b):
        def answers(c=c):
            check(c.process.poll() is None, f"{c.name}'s Syncthing stopped")
            return c.try_rest("GET", "/rest/system/ping")
        wait_for(f"{c.name}'s Syncthing to answer", answers)

    def connected(c, peer):
        connections = c.try_rest("GET", "/rest/system/connections") or {}
        return connections.get("connections", {}).get(peer.device_id, {}).get("connected")
    wait_for("the two computers to connect", lambda: connected(a, b) and connected(b, a))

    # A's documents folder, with the built-in templates, reaches B.
    a.cli("init", "--documents", str(a.documents))
    synced(a, b, "quillbox/templates/zInvoice/zInvoice.json")

    # A template made on A renders identically on B.
    package = work / "Sync.zip"
    with zipfile.ZipFile(package, "w") as archive:
        archive.writestr("Sync.json", template_json("Sync", "INV-{series}-{0000}"))
        archive.writestr("logo.png", png_bytes(24, 12, (200, 40, 40)))
    a.cli("import-template", str(package), "--documents", str(a.documents))
    synced(a, b, "quillbox/templates/Sync/logo.png")
    synced(a, b, "quillbox/templates/Sync/Sync.json")
    renders = []
    for c in (a, b):
        out = work / f"{c.name}-Sync.png"
        c.cli("render-template", str(c.quillbox("templates/Sync/Sync.json")), "--out", str(out),
              "--documents", str(c.documents))
        renders.append(out.read_bytes())
    check(renders[0] == renders[1], "the template renders differently on A and on B")
    check("Sync" in b.cli("templates", "--documents", str(b.documents)).stdout.split(),
          "B does not list the template made on A")

    # A template half arrived on B: its pictures are there, its definition is not yet. A
    # picture lying loose (picked for a template not named yet) and one in the template's
    # folder both survive B's clean-up, here and so on A.
    loose = "img_1700000000000001.png"
    (a.quillbox("templates") / loose).write_bytes(png_bytes(8, 8, (10, 200, 10)))
    (a.quillbox("templates/Half")).mkdir()
    (a.quillbox("templates/Half/logo.png")).write_bytes(png_bytes(8, 8, (10, 10, 200)))
    synced(a, b, "quillbox/templates/" + loose)
    synced(a, b, "quillbox/templates/Half/logo.png")
    listed = b.cli("templates", "--documents", str(b.documents)).stdout.split()
    check("Half" not in listed, "B lists a template whose definition has not arrived")
    for c in (b, a):
        c.scan()
    time.sleep(3)  # room for a deletion, had there been one, to travel back
    for c in (a, b):
        check(c.quillbox("templates/" + loose).is_file(),
              f"the clean-up on B removed the loose picture (gone on {c.name})")
        check(c.quillbox("templates/Half/logo.png").is_file(),
              f"the clean-up on B removed the half-arrived template's picture "
              f"(gone on {c.name})")
    (a.quillbox("templates/Half/Half.json")).write_text(template_json("Half", "H-{0000}"))
    synced(a, b, "quillbox/templates/Half/Half.json")
    check("Half" in b.cli("templates", "--documents", str(b.documents)).stdout.split(),
          "B does not list the template once whole")

    # Numbering with {series}: each computer its own numbers, and every docket listed on both.
    a_name = a.cli("submit", "Sync", "--documents", str(a.documents), "--name", "From A",
                   "--series", "A").stdout.strip()
    b_name = b.cli("submit", "Sync", "--documents", str(b.documents), "--name", "From B",
                   "--series", "B").stdout.strip()
    check((a_name, b_name) == ("From A", "From B"), f"submit printed {a_name!r}, {b_name!r}")
    for c in (a, b):
        c.scan()
    for name, source, target in (("From A", a, b), ("From B", b, a)):
        synced(source, target, f"quillbox/completeforms/records/{name}.json")
        synced(source, target, f"quillbox/completeforms/{name}.png")
    numbers = {}
    for c in (a, b):
        lines = {line[0]: line for line in completed_lines(c)}
        for name in ("From A", "From B"):
            check(name in lines, f"{name} is not listed on {c.name}")
            numbers.setdefault(name, set()).add(lines[name][3])
            check(lines[name][4] != "", f"{name} has no computer on {c.name}")
            check(lines[name][5] == "", f"{name} is marked as sharing its number on {c.name}")
    check(numbers == {"From A": {"INV-A-0001"}, "From B": {"INV-B-0001"}},
          f"numbers with {{series}}: {numbers}")
    check(b.cli("completed", "--documents", str(b.documents), "--search",
                "INV-A-0001").stdout.startswith("From A\t"),
          "B does not find A's docket by its number")

    # Nothing was lost to a conflict on the way.
    for c in (a, b):
        check(not conflict_copies(c), f"conflict copies on {c.name}: {conflict_copies(c)}")

    draft_changed_on_both(a, b)


def draft_changed_on_both(a, b):
    """A draft changed on both computers while they do not sync: both versions stay."""
    relative = "quillbox/inuseforms/Visit/Visit.json"

    def draft(value):
        model = json.loads(template_json("Visit", ""))
        model["widgets"][0]["input"]["numbering"] = ""
        model["widgets"][0]["input"]["editableValue"] = value
        del model["widgets"][1]
        return json.dumps(model, indent=2)

    (a.documents / relative).parent.mkdir(parents=True)
    (a.documents / relative).write_text(draft("first"))
    synced(a, b, relative)
    # The folder is paused, not the link: resuming a link means dialling again, and Syncthing
    # may wait many seconds before it does; a paused folder resumes over the open connection.
    for c in (a, b):
        c.rest("PATCH", f"/rest/config/folders/{FOLDER_ID}", body={"paused": True})
    # Syncthing answers a change of its configuration once it has applied it.
    check(all(c.rest("GET", f"/rest/config/folders/{FOLDER_ID}")["paused"] for c in (a, b)),
          "the shared folder did not pause")
    versions = {"A": draft("changed on A"), "B": draft("changed on B, later")}
    (a.documents / relative).write_text(versions["A"])
    time.sleep(1.1)  # a later change on B: the tool keeps B's as the file, A's as the copy
    (b.documents / relative).write_text(versions["B"])
    for c in (a, b):
        c.rest("PATCH", f"/rest/config/folders/{FOLDER_ID}", body={"paused": False})

    def both_versions(c):
        folder = (c.documents / relative).parent
        texts = sorted(p.read_text() for p in folder.iterdir() if p.suffix == ".json")
        return texts == sorted(versions.values())
    for c in (a, b):
        c.scan()
        wait_for(f"both versions of the draft on {c.name}", lambda c=c: both_versions(c))
    # Nothing of ours takes the other computer's version away.
    for c in (a, b):
        c.cli("templates", "--documents", str(c.documents))
        c.cli("completed", "--documents", str(c.documents))
        check(both_versions(c), f"a version of the draft was lost on {c.name}")
        check(len(conflict_copies(c)) == 1, f"conflict copies on {c.name}: {conflict_copies(c)}")


def main():
    global CLI
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--syncthing", default=shutil.which("syncthing"))
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    CLI = args.cli
    if not args.syncthing:
        print("syncthing is not installed: run scripts/install-deps", file=sys.stderr)
        return 1
    work = Path(tempfile.mkdtemp(prefix="quillbox-sync-"))
    a = Computer("A", work, args.syncthing)
    b = Computer("B", work, args.syncthing)
    started = time.monotonic()
    try:
        run(a, b, work)
        print(f"two computers: passed in {time.monotonic() - started:.1f} s")
        return 0
    except (Failure, subprocess.SubprocessError, OSError) as error:
        print(f"two computers: FAILED: {error}", file=sys.stderr)
        for c in (a, b):
            log = c.home / "test.log"
            if log.is_file():
                print(f"--- {c.name}'s Syncthing log (end) ---", file=sys.stderr)
                print("\n".join(log.read_text(errors="replace").splitlines()[-25:]),
                      file=sys.stderr)
        return 1
    finally:
        for c in (a, b):
            c.stop()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print(f"kept {work}")


if __name__ == "__main__":
    sys.exit(main())
