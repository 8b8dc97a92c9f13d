#!/usr/bin/env python3
"""The alarm as a user hears it: every beep pattern of the cheat scan played through the real
beep service into a PulseAudio server of this test's own, recorded from the server's null
sinks and counted beep by beep from a loudness envelope.

    alarm_recording_test.py PLAYER

PLAYER is qvn-alarm-player. Each case plays into a null sink of its own, all at once, while
parecord records that sink's monitor. A beep is a rise of the envelope (10 ms windows) past
half its peak after a fall below a third of it; the gaps between onsets must follow the
pattern's own. A negative control (beeps with no silence between them) must count as one
tone, so the counting is shown able to fail. Last, the program without a server tells the
user that the alarm cannot sound, and with one it does not.

Every process this test starts is stopped by its own process id.
"""

import array
import itertools
import os
import socket
import subprocess
import sys
import tempfile
import threading

RATE = 48000
SLOT_MS = 80  # a beep's tone and its silence, as the beep service plays them
TOLERANCE_MS = 25  # each gap between onsets, against the pattern's; loose for a loaded machine
WINDOW_MS = 10
TAIL_MS = 500  # recorded after the player ends: the recorder's latency and then some
WAIT_S = 60  # the most any step may take before the test gives up on it


def general_gaps(step):
    # The pause before beep i is i x step, and each beep takes its slot.
    return [SLOT_MS + i * step for i in range(1, 26)]


def missile_gaps(bursts, pause):
    gaps = []
    for burst in range(bursts):
        gaps += [SLOT_MS] * 10
        if burst < bursts - 1:
            gaps.append(SLOT_MS + pause)
    return gaps


# name, the player's arguments, the gaps expected between onsets (one onset fewer).
CASES = [
    ("general alert, alert step 0", ["general", "0"], general_gaps(0)),
    ("general alert, alert step 5", ["general", "5"], general_gaps(5)),
    ("general alert, alert step 20", ["general", "20"], general_gaps(20)),
    ("missile alert, 9 bursts, pause 100 ms", ["missile", "9", "100"], missile_gaps(9, 100)),
    ("missile Test, 7 bursts, pause 50 ms", ["missile", "7", "50"], missile_gaps(7, 50)),
    ("negative control: 11 beeps with no silence are one tone", ["nogap", "11"], []),
]

NO_SOUND_MESSAGE = (
    "message Cheat Scan | The cheat alarm cannot sound: no sound server answers "
    "(Connection refused). The scan still stops and brings this window back when it finds a "
    "cheat. | 48\n"
)


class Processes:
    """Every process started, each stopped by its own pid at the end."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        proc = subprocess.Popen(args, **kwargs)
        self.started.append(proc)
        return proc

    def stop_all(self):
        for proc in reversed(self.started):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()


class Recording:
    """parecord's raw output, read as it comes."""

    def __init__(self, proc):
        self.proc = proc
        self.data = bytearray()
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while chunk := self.proc.stdout.read1(65536):
            with self.changed:
                self.data += chunk
                self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def wait_for_bytes(self, count):
        with self.changed:
            ok = self.changed.wait_for(
                lambda: len(self.data) >= count or self.proc.poll() is not None, WAIT_S)
            return ok and len(self.data) >= count

    def frames(self):
        with self.changed:
            samples = array.array("h")
            samples.frombytes(bytes(self.data[: len(self.data) // 2 * 2]))
            if sys.byteorder != "little":
                samples.byteswap()
            return samples


def onsets_ms(samples):
    """The onsets of the beeps in a recording, in ms from its start."""
    step = RATE // 1000
    half = RATE * WINDOW_MS // 1000 // 2
    squares = list(itertools.accumulate((s * s for s in samples), initial=0))
    envelope = [((squares[c + half] - squares[c - half]) / (2 * half)) ** 0.5
                for c in range(half, len(samples) - half, step)]
    peak = max(envelope, default=0.0)
    if peak < 1000:  # nothing louder than -30 dBFS: no beep at all
        return []
    onsets, sounding = [], False
    for ms, level in enumerate(envelope):
        if not sounding and level > peak / 2:
            onsets.append(ms)
            sounding = True
        elif sounding and level < peak / 3:
            sounding = False
    return onsets


def start_server(procs, folder, sinks):
    """A PulseAudio server with one null sink per case; returns the clients' environment."""
    notify_path = os.path.join(folder, "notify")
    notify = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    notify.bind(notify_path)
    notify.settimeout(WAIT_S)
    native = os.path.join(folder, "native")
    env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder, NOTIFY_SOCKET=notify_path)
    args = ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
            "--disable-shm=yes", "--log-target=stderr", "--log-level=error"]
    for sink in sinks:
        args += ["-L", f"module-null-sink sink_name={sink} rate={RATE} channels=1 format=s16le"]
    args += ["-L", f"module-native-protocol-unix socket={native} auth-anonymous=1"]
    procs.start(args, env=env, stdin=subprocess.DEVNULL)
    # The server says when it is ready, modules loaded.
    while b"READY=1" not in notify.recv(4096):
        pass
    notify.close()
    return dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder, PULSE_SERVER=f"unix:{native}")


def record_cases(procs, player, env):
    """Plays every case at once, each into its own sink; returns each case's recording."""
    recordings = []
    for index, _ in enumerate(CASES):
        sink = f"alarm{index}"
        # A silent stream keeps the sink from idling, so the first beep finds it running.
        procs.start(["pacat", "--playback", "--raw", f"--device={sink}", f"--rate={RATE}",
                     "--channels=1", "--format=s16le", "--latency-msec=100", "/dev/zero"],
                    env=env, stdin=subprocess.DEVNULL)
        recorder = procs.start(["parecord", "--raw", f"--device={sink}.monitor", f"--rate={RATE}",
                                "--channels=1", "--format=s16le", "--latency-msec=100"],
                               env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
        recordings.append(Recording(recorder))
    for recording in recordings:
        if not recording.wait_for_bytes(1):
            raise RuntimeError("parecord records nothing")
    players = []
    for index, (_, args, _) in enumerate(CASES):
        players.append(procs.start([player] + args, env=dict(env, PULSE_SINK=f"alarm{index}"),
                                   stdin=subprocess.DEVNULL))
    for (name, _, _), proc in zip(CASES, players):
        if proc.wait(timeout=WAIT_S) != 0:
            raise RuntimeError(f"{name}: the player failed with {proc.returncode}")
    tail = RATE * TAIL_MS // 1000 * 2
    for recording in recordings:
        if not recording.wait_for_bytes(len(recording.data) + tail):
            raise RuntimeError("the recording stopped early")
    return [recording.frames() for recording in recordings]


def judge(name, samples, gaps):
    onsets = onsets_ms(samples)
    measured = [b - a for a, b in zip(onsets, onsets[1:])]
    expected = len(gaps) + 1
    if len(onsets) != expected:
        print(f"FAIL {name}: {len(onsets)} beeps, {expected} expected; gaps {measured}")
        return False
    worst = max((abs(m - g) for m, g in zip(measured, gaps)), default=0)
    if worst > TOLERANCE_MS:
        print(f"FAIL {name}: gaps {measured}, expected {gaps}")
        return False
    if not gaps:
        print(f"ok   {name}: heard as one tone")
    else:
        print(f"ok   {name}: {len(onsets)} of {expected} beeps heard, "
              f"each gap within {worst} ms of the pattern's")
    return True


def settings_file(program_folder, mek_folder):
    # Record 1 names the mek folder: its length, two bytes low first, then the folder.
    folder = mek_folder.encode()
    record = len(folder).to_bytes(2, "little") + folder
    with open(os.path.join(program_folder, "QVN.fil"), "wb") as f:
        f.write(record + bytes(1000 - len(record)))


def activate(player, env, folder, name, expected):
    program = os.path.join(folder, name)
    os.makedirs(os.path.join(program, "mek"))
    settings_file(program, os.path.join(program, "mek"))
    run = subprocess.run([player, "activate", program], env=env, stdin=subprocess.DEVNULL,
                         capture_output=True, text=True, timeout=WAIT_S)
    if run.returncode != 0 or run.stdout != expected:
        print(f"FAIL {name}: exit {run.returncode}, printed {run.stdout!r}, expected {expected!r}"
              f"\n{run.stderr}")
        return False
    print(f"ok   {name}: {'the message' if expected else 'no message'}")
    return True


def main():
    player = sys.argv[1]
    results = []
    procs = Processes()
    with tempfile.TemporaryDirectory(prefix="qvn-alarm.") as folder:
        try:
            env = start_server(procs, folder, [f"alarm{i}" for i in range(len(CASES))])
            recordings = record_cases(procs, player, env)
            for (name, _, gaps), samples in zip(CASES, recordings):
                results.append(judge(name, samples, gaps))
            results.append(activate(player, env, folder, "Activate with a sound server", ""))
        finally:
            procs.stop_all()
        # No server at all: the program says so, and a pattern still plays through to its end.
        nothing = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder,
                       PULSE_SERVER=f"unix:{os.path.join(folder, 'no-server')}")
        results.append(activate(player, nothing, folder, "Activate without a sound server",
                                NO_SOUND_MESSAGE))
        quiet = subprocess.run([player, "general", "0"], env=nothing, stdin=subprocess.DEVNULL,
                               timeout=WAIT_S)
        ok = quiet.returncode == 0
        print(f"{'ok  ' if ok else 'FAIL'} a pattern without a sound server plays to its end")
        results.append(ok)
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
