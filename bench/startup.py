#!/usr/bin/python3
"""Start-up and idle figures of Калорикон, measured under an X server of the benchmark's own.

  startup.py startup PROGRAM FLOOR [--rounds 20]
      Starts PROGRAM and FLOOR (a bare Qt window with the same controls) one after the other, in
      a fresh random order every round, and reports for each the median and range of the time
      from exec to its first drawn frame, its peak resident memory, and the ratios to the floor.
      The first drawn frame is the first Damage the X server reports inside a top-level window
      of the started process after it maps (found by _NET_WM_PID): no polling of window lists.

  startup.py idle PROGRAM [--seconds 30]
      Starts PROGRAM, presses F1 to open the About window (its clock then ticks every second,
      the focus on its OK button), lets it settle, and counts over the given time the wake-ups
      (context switches of all its threads) and the CPU time it uses.

Needs Xvfb and python3-xlib.
"""
import argparse
import os
import random
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest


class Server:
    """An Xvfb of our own, and a connection that watches every window on it."""

    def __init__(self):
        # The server picks a free display number and writes it once it accepts connections.
        reader, writer = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"],
            stderr=subprocess.DEVNULL, pass_fds=(writer,))
        os.close(writer)
        with os.fdopen(reader) as answer:
            number = answer.readline().strip()
        if not number:
            self.process.kill()
            sys.exit("Xvfb did not start")
        self.name = f":{number}"
        self.display = display.Display(self.name)
        self.root = self.display.screen().root
        self.damage_event = self.display.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        self.display.damage_query_version()
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.display.sync()
        self.drain()

    def drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def pid_of(self, window):
        try:
            value = self.display.create_resource_object("window", window).get_full_property(
                self.pid_atom, X.AnyPropertyType)
            return value.value[0] if value else None
        except Exception:
            return None

    def events(self, until):
        """(event, arrival time) until the monotonic time `until`."""
        while True:
            if not self.display.pending_events():
                left = until - time.monotonic()
                if left <= 0:
                    return
                select.select([self.display.fileno()], [], [], left)
            while self.display.pending_events():
                yield self.display.next_event(), time.monotonic()

    def stop(self):
        self.display.close()
        self.process.terminate()
        self.process.wait()


class Started:
    """A program started on the server, and the top-level windows it mapped."""

    def __init__(self, server, command, environment):
        self.server = server
        self.geometry = {}
        self.mapped = []
        self.start = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait_for_frame(self, windows=1, timeout=20.0):
        """Seconds from exec to the first drawing inside the program's `windows`-th top-level."""
        for event, when in self.server.events(self.start + timeout):
            if event.type in (X.CreateNotify, X.ConfigureNotify) and \
                    event.window.id != self.server.root.id:
                self.geometry[event.window.id] = (event.x, event.y, event.width, event.height)
            elif event.type == X.MapNotify and self.server.pid_of(event.window.id) == self.process.pid:
                self.mapped.append(event.window.id)
            elif event.type == self.server.damage_event and len(self.mapped) >= windows:
                x, y, w, h = self.geometry.get(self.mapped[windows - 1], (0, 0, 0, 0))
                area = event.area
                if area.x < x + w and x < area.x + area.width and area.y < y + h and y < area.y + area.height:
                    return when - self.start
        raise SystemExit(f"no frame from {self.process.args[0]} in {timeout} s")

    def settle(self, seconds):
        for _ in self.server.events(time.monotonic() + seconds):
            pass

    def status(self, key):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0

    def threads(self):
        """Thread id: (wake-ups, nanoseconds on a CPU). A wake-up is a voluntary context switch:
        the thread slept and something woke it. Preemptions are not counted."""
        figures = {}
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            base = f"/proc/{self.process.pid}/task/{task}"
            try:
                with open(f"{base}/schedstat") as schedstat:
                    on_cpu = int(schedstat.read().split()[0])
                switches = 0
                with open(f"{base}/status") as status:
                    for line in status:
                        if line.startswith("voluntary_ctxt_switches"):
                            switches += int(line.split()[1])
                figures[task] = (switches, on_cpu)
            except OSError:
                pass
        return figures

    def stop(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def environment(server, scratch):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND"))}
    env.update(DISPLAY=server.name, XDG_RUNTIME_DIR=scratch, HOME=scratch,
               QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    return env


def spread(values, scale=1.0, unit=""):
    return (f"median {statistics.median(values) * scale:7.1f}{unit}  "
            f"min {min(values) * scale:7.1f}  max {max(values) * scale:7.1f}")


def startup(arguments):
    server = Server()
    scratch = tempfile.mkdtemp(prefix="kalorikon-bench-")
    env = environment(server, scratch)
    candidates = {"kalorikon": arguments.program, "floor": arguments.floor}
    times = {name: [] for name in candidates}
    peaks = {name: [] for name in candidates}
    for round_ in range(arguments.warmup + arguments.rounds):
        order = list(candidates)
        random.shuffle(order)
        for name in order:
            started = Started(server, [candidates[name]], env)
            frame = started.wait_for_frame()
            started.settle(0.3)
            peak = started.status("VmHWM")
            started.stop()
            server.drain()
            if round_ >= arguments.warmup:
                times[name].append(frame)
                peaks[name].append(peak)
    server.stop()

    print(f"Start-up, {arguments.rounds} interleaved rounds "
          f"(after {arguments.warmup} not counted), exec to first drawn frame:")
    for name in candidates:
        print(f"  {name:10} time {spread(times[name], 1000, ' ms')}   "
              f"peak RSS {spread(peaks[name], 1 / 1024, ' MiB')}")
    print(f"  ratio to the floor: start-up "
          f"{statistics.median(times['kalorikon']) / statistics.median(times['floor']):.3f}, "
          f"peak RSS {statistics.median(peaks['kalorikon']) / statistics.median(peaks['floor']):.3f}")


def idle(arguments):
    server = Server()
    scratch = tempfile.mkdtemp(prefix="kalorikon-bench-")
    started = Started(server, [arguments.program], environment(server, scratch))
    started.wait_for_frame()
    started.settle(0.5)
    f1 = server.display.keysym_to_keycode(XK.string_to_keysym("F1"))
    xtest.fake_input(server.display, X.KeyPress, f1)
    xtest.fake_input(server.display, X.KeyRelease, f1)
    server.display.sync()
    started.wait_for_frame(windows=2)
    started.settle(2.0)

    before = started.threads()
    started.settle(arguments.seconds)
    after = started.threads()
    started.stop()
    server.stop()

    # Thread by thread: Qt's pooled threads end after half a minute of idleness, and what a
    # thread that ended had counted must not be taken off the others.
    switches = sum(s - before.get(t, (0, 0))[0] for t, (s, _) in after.items())
    on_cpu = sum(c - before.get(t, (0, 0))[1] for t, (_, c) in after.items())
    print(f"Idle with the About window open, {arguments.seconds:.0f} s, {len(after)} threads:")
    print(f"  wake-ups {switches / arguments.seconds:.2f} per second, "
          f"CPU {on_cpu / 1e9 / arguments.seconds * 100:.4f} % of one core "
          f"({on_cpu / 1e6:.1f} ms in all)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    modes = parser.add_subparsers(dest="mode", required=True)
    s = modes.add_parser("startup")
    s.add_argument("program")
    s.add_argument("floor")
    s.add_argument("--rounds", type=int, default=20)
    s.add_argument("--warmup", type=int, default=2)
    i = modes.add_parser("idle")
    i.add_argument("program")
    i.add_argument("--seconds", type=float, default=30.0)
    arguments = parser.parse_args()
    (startup if arguments.mode == "startup" else idle)(arguments)


if __name__ == "__main__":
    main()
