#!/usr/bin/env python3
"""Crash trials: kills a writer with SIGKILL at random moments of every save path and checks
that each file it writes is then whole: byte for byte one of the versions a finished run
leaves (the old one or a new one), never a mix, never empty, never missing.

  crash_trials.py BUILD_DIR [--trials N] [--paths a,b] [--seed S] [--csv FILE]

BUILD_DIR holds src/cli/quintela-cli and tests/crash/crash_writer (or give --cli and
--writer). Paths with a command of the tool kill the tool; the others kill crash_writer,
which runs the save path in a loop. Prints a row of figures per path; exits 1 when any
file was found damaged.
"""
import argparse
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
from io import BytesIO
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_CSV = HERE.parents[2] / "shared" / "data" / "draws-history.csv"
# A norm file as an older build left it: a trailer only, with counts no pass gives.
OLD_NORM_FILE = struct.pack("<iii", 7, 7, 0)
OLD_COMBS_FILE = b"1;2;3;4;5\r\n6;7;8;9;10\r\n"
# How long a looping writer may run before its kill, in seconds.
LOOP_KILL_WINDOW = (0.02, 0.3)


def run(cmd, **kw):
    result = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **kw)
    if result.returncode != 0:
        sys.exit(f"crash trials: set-up command failed ({result.returncode}): {' '.join(map(str, cmd))}\n"
                 f"{result.stderr.decode(errors='replace')}")


def snapshot(folder, names):
    """The bytes of each watched file, or None when it is missing."""
    return {n: (folder / n).read_bytes() if (folder / n).is_file() else None for n in names}


class Path_:
    """One save path: a prepared folder, the command that saves, the files it writes and
    the versions each file may have after a kill."""

    def __init__(self, name, work):
        self.name = name
        self.work = work
        self.prepared = work / f"{name}-prepared"
        self.prepared.mkdir()
        self.files = []
        self.versions = {}  # file -> list of allowed byte strings; the first is the old one
        self.seconds = 0.0  # how long one finished run takes (0 for a looping writer)

    def command(self, folder):
        raise NotImplementedError

    def trial_folder(self, index):
        folder = self.work / f"{self.name}-{index}"
        shutil.copytree(self.prepared, folder)
        return folder


class CliPath(Path_):
    def __init__(self, name, work, cli, args, prepare, files_of, record_size=None, flag_offset=None,
                 accept_new=None):
        super().__init__(name, work)
        self.cli, self.args = cli, args
        # Set for a file whose new contents differ from run to run (a time stamp inside):
        # tells whether bytes are a whole new version.
        self.accept_new = accept_new
        # Set for a file changed in place record by record: each record may then be old or new
        # on its own, or new but for the flag byte that is written after the rest.
        self.record_size, self.flag_offset = record_size, flag_offset
        prepare(self.prepared)
        ref = work / f"{name}-reference"
        shutil.copytree(self.prepared, ref)
        start = time.monotonic()
        run(self.command(ref))
        self.seconds = time.monotonic() - start
        self.files = files_of(ref)
        old = snapshot(self.prepared, self.files)
        new = snapshot(ref, self.files)
        self.versions = {f: [old[f], new[f]] for f in self.files}
        shutil.rmtree(ref)

    def command(self, folder):
        return [self.cli, "--dir", folder] + [a(folder) if callable(a) else a for a in self.args]


class WriterPath(Path_):
    # Saves per reference run: every content of the cycle comes up.
    REFERENCE_SAVES = 4

    def __init__(self, name, work, writer, file_name):
        super().__init__(name, work)
        self.writer = writer
        run([writer, name, self.prepared, "setup"])
        self.files = [file_name]
        ref, record = work / f"{name}-reference", work / f"{name}-record"
        shutil.copytree(self.prepared, ref)
        record.mkdir()
        run([writer, name, ref, "run", str(self.REFERENCE_SAVES), record])
        old = snapshot(self.prepared, self.files)[file_name]
        saved = [(record / str(k)).read_bytes() for k in range(self.REFERENCE_SAVES)]
        self.versions = {file_name: [old] + [v for v in saved if v != old]}
        shutil.rmtree(ref)
        shutil.rmtree(record)

    def command(self, folder):
        return [self.writer, self.name, folder, "run", "0"]


def whole_xlsx(data):
    """A spreadsheet file whose every member reads back with its checksum."""
    try:
        with zipfile.ZipFile(BytesIO(data)) as book:
            return book.testzip() is None and "xl/worksheets/sheet1.xml" in book.namelist()
    except zipfile.BadZipFile:
        return False


def cli_paths(work, cli, csv):
    lines = csv.read_bytes().splitlines(keepends=True)
    half = work / "half.csv"
    half.write_bytes(b"".join(lines[: len(lines) // 2]))

    def with_half_archive(folder):
        run([cli, "--dir", folder, "import-csv", half])

    def with_old_norms(folder):
        # The reference run names the files; the prepared folder gets an old one of each.
        probe = work / "norms-probe"
        probe.mkdir()
        run([cli, "--dir", probe, "norms"])
        (folder / "Prefetchs").mkdir()
        for f in sorted((probe / "Prefetchs").iterdir()):
            (folder / "Prefetchs" / f.name).write_bytes(OLD_NORM_FILE)
        shutil.rmtree(probe)

    def with_old_combs(folder):
        with_half_archive(folder)
        (folder / "saved.lcv").write_bytes(OLD_COMBS_FILE)

    def with_stakes(folder):
        # 40,000 records (a stake and a separator for each of 20,000 draws), about 12 MB.
        run([cli, "--dir", folder, "stakes", "add", "1", "1,2,3,4,5", "--draws", "20000", "--comment", "crash"])

    def with_stakes_to_check(folder):
        # 40,000 records again, made before their draws are known; the whole archive then
        # makes the first 1,996 stakes checkable.
        with_stakes(folder)
        run([cli, "--dir", folder, "import-csv", csv])

    def with_old_export(folder):
        run([cli, "--dir", folder, "import-csv", csv])
        (folder / "export.xlsx").write_bytes(b"an older export")

    def with_old_system(folder):
        (folder / "5-30-3_0000.dat").write_bytes(b"01 02 03 04 05\r\n")

    def norm_files(folder):
        return sorted(f"Prefetchs/{f.name}" for f in (folder / "Prefetchs").iterdir() if f.suffix == ".dfc")

    return [
        ("import-csv", lambda: CliPath("import-csv", work, cli, ["import-csv", str(csv)], with_half_archive,
                                       lambda f: ["Quintela_5r50.ldr"])),
        ("norms", lambda: CliPath("norms", work, cli, ["norms", "--force"], with_old_norms, norm_files)),
        ("combs-save", lambda: CliPath("combs-save", work, cli,
                                       ["combs", "--gen", "0", "--save", lambda f: str(f / "saved.lcv")],
                                       with_old_combs, lambda f: ["saved.lcv"])),
        ("stakes-delete", lambda: CliPath("stakes-delete", work, cli, ["stakes", "delete", "--rows", "1-10"],
                                          with_stakes, lambda f: ["Quintela_5r50.lsk"])),
        ("stakes-check", lambda: CliPath("stakes-check", work, cli, ["stakes", "check"], with_stakes_to_check,
                                         lambda f: ["Quintela_5r50.lsk"], record_size=312, flag_offset=8)),
        ("export-xlsx", lambda: CliPath("export-xlsx", work, cli, ["export", "draws", lambda f: str(f / "export.xlsx")],
                                        with_old_export, lambda f: ["export.xlsx"], accept_new=whole_xlsx)),
        # No search time: the greedy wheel alone, the same on every run.
        ("system-save", lambda: CliPath("system-save", work, cli,
                                        ["system", "make", "--numbers", "30", "--guarantee", "3", "--seconds", "0",
                                         "--save", lambda f: str(f / "5-30-3_0000.dat")],
                                        with_old_system, lambda f: ["5-30-3_0000.dat"])),
    ]


def writer_paths(work, writer):
    listed = subprocess.run([writer, "list"], capture_output=True, text=True, check=True).stdout
    made = []
    for line in listed.splitlines():
        name, file_name = line.split("\t")
        made.append((name, lambda n=name, f=file_name: WriterPath(n, work, writer, f)))
    return made


def whole(path, data, allowed):
    """Whether a file after a kill is one of its versions (or, for a file changed in place,
    is made of records each of which is its old or its new version)."""
    if data is None:
        return False
    if data in allowed:
        return True
    accept_new = getattr(path, "accept_new", None)
    if accept_new:
        return accept_new(data)
    size = getattr(path, "record_size", None)
    old, new = allowed[0], allowed[-1]
    if not size or old is None or len(data) != len(old) or len(new) != len(old):
        return False
    flag = path.flag_offset

    def record_whole(i):
        got, was, now = data[i:i + size], old[i:i + size], new[i:i + size]
        if got in (was, now):
            return True
        return flag is not None and got == now[:flag] + was[flag:flag + 1] + now[flag + 1:]

    return all(record_whole(i) for i in range(0, len(data), size))


def trial(path, index, rng):
    folder = path.trial_folder(index)
    delay = rng.uniform(0, path.seconds) if path.seconds else rng.uniform(*LOOP_KILL_WINDOW)
    proc = subprocess.Popen(path.command(folder), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    running = proc.poll() is None
    if running:
        proc.send_signal(signal.SIGKILL)
    proc.wait()
    outcome = {"running": running, "old": 0, "new": 0, "damaged": []}
    for name, data in snapshot(folder, path.files).items():
        allowed = path.versions[name]
        if whole(path, data, allowed):
            outcome["old" if data == allowed[0] else "new"] += 1
        else:
            what = "missing" if data is None else f"{len(data)} bytes, none of the versions"
            outcome["damaged"].append(f"{name}: {what}")
    # "*.tmpXXXXXX" beside a file saved whole, "Quintela_5r50.~tmp" beside the stakes file.
    outcome["stray"] = sum(1 for f in folder.rglob("*") if ".tmp" in f.name or f.suffix == ".~tmp")
    shutil.rmtree(folder)
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir", nargs="?", type=Path)
    parser.add_argument("--cli", type=Path)
    parser.add_argument("--writer", type=Path)
    parser.add_argument("--csv", type=Path, default=DEFAULT_CSV)
    parser.add_argument("--trials", type=int, default=200)
    parser.add_argument("--paths", help="comma-separated names (default: all)")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    cli = args.cli or (args.build_dir / "src/cli/quintela-cli" if args.build_dir else None)
    writer = args.writer or (args.build_dir / "tests/crash/crash_writer" if args.build_dir else None)
    if not cli or not writer or not cli.is_file() or not writer.is_file():
        parser.error("give BUILD_DIR (with quintela-cli and crash_writer built) or --cli and --writer")
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)

    work = Path(tempfile.mkdtemp(prefix="quintela-crash-"))
    damaged_total = 0
    try:
        paths = cli_paths(work, cli.resolve(), args.csv.resolve()) + writer_paths(work, writer.resolve())
        wanted = set(args.paths.split(",")) if args.paths else None
        print(f"crash trials: {args.trials} per path, seed {seed}")
        print(f"{'path':18} {'files':>5} {'trials':>6} {'killed':>6} {'old':>6} {'new':>6} {'damaged':>7} {'stray tmp':>9} {'seconds':>7}")
        for name, make in paths:
            if wanted and name not in wanted:
                continue
            started = time.monotonic()
            path = make()
            totals = {"running": 0, "old": 0, "new": 0, "damaged": 0, "stray": 0}
            for i in range(args.trials):
                outcome = trial(path, i, rng)
                totals["running"] += outcome["running"]
                totals["old"] += outcome["old"]
                totals["new"] += outcome["new"]
                totals["stray"] += outcome["stray"]
                totals["damaged"] += len(outcome["damaged"])
                for d in outcome["damaged"]:
                    print(f"  damaged in trial {i}: {d}")
            damaged_total += totals["damaged"]
            print(f"{name:18} {len(path.files):5} {args.trials:6} {totals['running']:6} {totals['old']:6} "
                  f"{totals['new']:6} {totals['damaged']:7} {totals['stray']:9} {time.monotonic() - started:7.1f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"crash trials: {damaged_total} damaged file(s)")
    return 1 if damaged_total else 0


if __name__ == "__main__":
    sys.exit(main())
