#!/usr/bin/env python3
"""Калорикон as a blind user meets it: Debian's Orca, in Russian, speaking through
speech-dispatcher and espeak-ng, on the X display it is given, under openbox, in the D-Bus
session it is given (run it under dbus-run-session). Keys are typed through XTest (xdotool);
what Orca says is read from its speech log, one step at a time, and checked.

    tst_orca.py path/to/kalorikon

Every step prints what Orca said; a step that hears something wrong is named with what was
expected, and the run goes on to the end, so that one run shows every fault. Exit status 0 when
every step heard what it should, 1 when one did not, 2 when the desktop could not be set up.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# How long Orca may take to answer a key, and how long a silence ends its answer.
FIRST_WORD_TIMEOUT = 4.0
QUIET = 0.8
STEP_TIMEOUT = 6.0

UTTERANCE = re.compile(r"^(\d+\.\d+) SPEECH OUTPUT: '(.*?)'(?: |$)")


class SetUpError(Exception):
    pass


class Speech:
    """What Orca has said, read from its speech log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return []
        self.pending += text
        lines = self.pending.split("\n")
        self.pending = lines.pop()
        said = []
        for line in lines:
            match = UTTERANCE.match(line)
            if match and match.group(2).strip():
                said.append(match.group(2).strip())
        return said

    def listen(self, expect_words=True, timeout=STEP_TIMEOUT, first_word=FIRST_WORD_TIMEOUT,
               heard_enough=None):
        """Everything said from now until a silence of QUIET seconds (after the first word,
        when words are expected, which may take first_word seconds; and after heard_enough(said)
        holds, when it is given: Orca lags on a busy machine), or until the timeout."""
        said = []
        start = last = time.monotonic()
        while True:
            time.sleep(0.05)
            new = self.read()
            now = time.monotonic()
            if new:
                said += new
                last = now
            if now - start >= timeout:
                break
            if not said and expect_words:
                if now - start >= first_word:
                    break
                continue
            if heard_enough and not heard_enough(said):
                continue
            if now - last >= QUIET:
                break
        return said


class Desktop:
    """openbox, Orca and Калорикон on the current X display, each with a home of its own."""

    def __init__(self, program):
        self.program = program
        self.home = tempfile.mkdtemp(prefix="kalorikon-orca-")
        self.processes = []
        self.env = dict(os.environ)
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            # speech-dispatcher's socket lives here: a server of this run's own.
            "XDG_RUNTIME_DIR": runtime,
            # Orca in Russian: Python's gettext reads LANGUAGE; C.UTF-8 exists everywhere.
            "LANGUAGE": "ru",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "GTK_A11Y": "none",
            "NO_AT_BRIDGE": "1",  # Orca's own windows stay off the bus
        })
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.speech = Speech(os.path.join(self.home, "speech.log"))

    def start(self, name, command, env=None):
        """A process in a session of its own, so that it ends with whatever it started."""
        output = open(os.path.join(self.home, name + ".log"), "w")
        process = subprocess.Popen(command, env=env or self.env, stdout=output,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append((name, process))
        return process

    def log_of(self, name):
        try:
            with open(os.path.join(self.home, name + ".log"), errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def window_manager(self):
        wm = self.start("openbox", ["openbox", "--sm-disable"])
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   capture_output=True, text=True, env=self.env)
            if "window id" in check.stdout:
                return
            if wm.poll() is not None:
                raise SetUpError("openbox ended before it was up:\n" + self.log_of("openbox"))
            time.sleep(0.1)
        raise SetUpError("openbox did not come up in 10 s")

    def speech_server(self):
        """speech-dispatcher with espeak-ng in Russian, at the socket where Orca looks for it,
        playing to ALSA's null device: a test machine has no sound card, and a server that
        cannot play stops taking speech."""
        config = os.path.join(self.home, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "ru"\n')
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket))
        server = self.start("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
            "--communication-method", "unix_socket", "--socket-path", socket,
            "--log-dir", self.home, "--pid-file", os.path.join(self.home, "speechd.pid")])
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            if server.poll() is not None or time.monotonic() > deadline:
                raise SetUpError("speech-dispatcher did not open its socket:\n" +
                                 self.log_of("speech-dispatcher"))
            time.sleep(0.1)

    def russian_locale(self):
        """Orca's environment in a Russian locale of this run's own, as a Russian user's desktop
        has: Orca 48 takes the names of roles («переключатель», «текст») from AT-SPI's C library,
        whose translations C.UTF-8 leaves unread whatever LANGUAGE says. Made with localedef
        from the sources of Debian's locales, into the run's home, so no root is needed."""
        locales = os.path.join(self.home, "locale")
        os.makedirs(locales)
        made = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                               os.path.join(locales, "ru_RU.UTF-8")],
                              capture_output=True, text=True)
        if made.returncode not in (0, 1):  # 1: made, with warnings
            raise SetUpError("localedef could not make ru_RU.UTF-8:\n" + made.stdout + made.stderr)
        env = dict(self.env)
        env.update({"LOCPATH": locales, "LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"})
        return env

    def screen_reader(self):
        command = ["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), self.speech.path,
                   "--replace"]
        debug = os.environ.get("KALORIKON_ORCA_DEBUG")
        if debug:  # Orca's whole debug output, for a closer look at a failure
            command += ["--debug-file", debug]
        orca = self.start("orca", command, env=self.russian_locale())
        # Orca says that it is on once it listens.
        said = self.speech.listen(timeout=20, first_word=20)
        if orca.poll() is not None or not said:
            raise SetUpError("Orca did not start speaking in 20 s:\n" + self.log_of("orca"))
        return said

    def open_program(self):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        return self.start("kalorikon", [self.program], env=env)

    def stop(self):
        for name, process in reversed(self.processes):
            for signal_number in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, signal_number)
                except ProcessLookupError:
                    break
                try:
                    process.wait(3)
                    break
                except subprocess.TimeoutExpired:
                    pass
        if not os.environ.get("KALORIKON_ORCA_KEEP"):
            shutil.rmtree(self.home, ignore_errors=True)


def keys(*names):
    """Keys pressed one after another, as a user presses them."""
    return [["xdotool", "key", "--delay", "80", name] for name in names]


def typed(text):
    return [["xdotool", "type", "--delay", "60", text]]


class Step:
    def __init__(self, name, actions, says=(), not_says=(), once=(), silent=False, wait=None,
                 known=None):
        self.name = name
        self.actions = actions
        self.says = says  # each must be said, in this order
        self.not_says = not_says  # none of these may be said
        self.once = once  # each said exactly once
        self.silent = silent  # nothing at all may be said
        self.wait = wait  # listen this long instead of until a silence
        # A fault we know of and have not mended yet: the step reports what it heard without
        # failing the run, and fails it once it hears everything right, so that the mark goes.
        self.known = known


def missing(step, said):
    """The first of step.says not yet heard, in order, or None."""
    text = " | ".join(said)
    position = 0
    for pattern in step.says:
        match = re.compile(pattern).search(text, position)
        if not match:
            return pattern
        position = match.end()
    return None


def faults_of(step, said):
    text = " | ".join(said)
    faults = []
    position = 0
    for pattern in step.says:
        match = re.compile(pattern).search(text, position)
        if not match:
            faults.append("expected %r%s" % (pattern, " after the earlier ones" if position else ""))
        else:
            position = match.end()
    for pattern in step.not_says:
        if re.search(pattern, text):
            faults.append("did not expect %r" % pattern)
    for pattern in step.once:
        count = len(re.findall(pattern, text))
        if count != 1:
            faults.append("expected %r once, heard it %d times" % (pattern, count))
    if step.silent and said:
        faults.append("expected silence")
    return faults


# The group names and controls, as Orca puts them together in Russian.
SOURCE_FRAME = "Исходная температура:"
TARGET_FRAME = "В чём нужен результат"
EXIT_QUESTION = r"Вы действительно хотите Выйти\?\?\?"
SAME_SCALE = "Ошибка! Исходная температура одно и то же что и В чём нужен результат"
LONG_INPUT = r"Ты чё решил узнать температуру солнца\?"
LATIN_OK = r"\bOK\b"


def orca_major_version():
    try:
        said = subprocess.run(["orca", "--version"], capture_output=True, text=True,
                              timeout=30).stdout
    except (OSError, subprocess.TimeoutExpired):
        return 0
    match = re.search(r"(\d+)\.\d+", said)
    return int(match.group(1)) if match else 0


# Orca 48 names a radio button's group again with every button it comes to, unless the button
# is a "member of" the group, an AT-SPI relation Qt has no way to give; Orca 43 names it once,
# on entering the group.
GROUP_NAMED_AGAIN = ("Orca 48 names the target group with every button: Qt gives no 'member of' "
                     "relation" if orca_major_version() >= 48 else None)

STEPS = [
    # The focus starts in the input box; Tab goes once round the window. Of a group of option
    # buttons Tab visits one, the arrows the others.
    Step("Tab to C* of the source", keys("Tab"), says=["По Цельсию", "Исходная шкала"]),
    # Nothing before the button that makes it sound like another control.
    Step("Tab to Посчитать", keys("Tab"), says=["Посчитать"], not_says=[SOURCE_FRAME]),
    # The target group is named once, on entering it.
    Step("Tab into the target group, on Реомюр", keys("Tab"),
         says=[TARGET_FRAME, "По Реомюру", "Шкала результата"], once=[TARGET_FRAME],
         known=GROUP_NAMED_AGAIN),
    Step("Tab to the result", keys("Tab"), says=["Результат"], not_says=[TARGET_FRAME]),
    Step("Tab back to the input box", keys("Tab"), says=["Исходная температура", "текст"]),

    # 100 °C in °F, by Space.
    Step("type 100", typed("100"), says=["1", "0", "0"]),
    Step("Tab to C* of the source", keys("Tab"), says=["По Цельсию"]),
    Step("Space chooses it", keys("space"), says=["выбрано"]),
    Step("Tab to Посчитать, past the other source buttons", keys("Tab"), says=["Посчитать"],
         not_says=[SOURCE_FRAME]),
    Step("Tab into the target group", keys("Tab"), says=[TARGET_FRAME, "По Реомюру"],
         once=[TARGET_FRAME],
         known=GROUP_NAMED_AGAIN),
    Step("Up to По Кельвину", keys("Up"), says=["По Кельвину"], not_says=[TARGET_FRAME],
         known=GROUP_NAMED_AGAIN),
    Step("Up to F*", keys("Up"), says=["По Фаренгейту"], not_says=[TARGET_FRAME],
         known=GROUP_NAMED_AGAIN),
    Step("Space chooses it", keys("space"), says=["выбрано"], not_says=[TARGET_FRAME]),
    Step("Shift+Tab back to Посчитать", keys("shift+Tab"), says=["Посчитать"],
         not_says=[SOURCE_FRAME]),
    Step("Space on Посчитать: the result is spoken", keys("space"),
         says=["Результат: 212 по Фаренгейту"], once=["212"]),

    # 0 °C in °F, by Return; then the same again.
    Step("Shift+Tab twice to the input box", keys("shift+Tab", "shift+Tab"),
         says=["Исходная температура"]),
    Step("type 0 over 100", keys("ctrl+a") + typed("0"), says=["0"]),
    Step("Tab twice to Посчитать", keys("Tab", "Tab"), says=["Посчитать"]),
    Step("Return on Посчитать: the result is spoken", keys("Return"),
         says=["Результат: 32 по Фаренгейту"], once=["32"]),
    Step("Return again: the same result is spoken again", keys("Return"),
         says=["Результат: 32 по Фаренгейту"], once=["32"]),

    # C* on both sides: the error box, with a Russian «ОК».
    Step("Tab into the target group, on F*", keys("Tab"), says=[TARGET_FRAME, "По Фаренгейту"],
         once=[TARGET_FRAME],
         known=GROUP_NAMED_AGAIN),
    Step("Up to C*, chosen", keys("Up"), says=["По Цельсию"], not_says=[TARGET_FRAME],
         known=GROUP_NAMED_AGAIN),
    Step("Shift+Tab to Посчитать", keys("shift+Tab"), says=["Посчитать"]),
    Step("Space: the error box", keys("space"), says=[SAME_SCALE, "ОК"], not_says=[LATIN_OK]),
    Step("Return closes the error box", keys("Return"), says=["Посчитать"]),

    # The warning on the 28th character.
    Step("Shift+Tab twice to the input box", keys("shift+Tab", "shift+Tab"),
         says=["Исходная температура"]),
    Step("27 more characters: the warning", keys("End") + typed("1" * 27),
         says=[LONG_INPUT, "ОК"], not_says=[LATIN_OK]),
    Step("Return closes the warning", keys("Return"), says=["Исходная температура"]),

    # Both menus, with the arrows, and nothing from the window while one is open. Each menu is
    # named as it opens, by F10 or by an arrow from the other one; Down chooses its first item.
    # (AT-SPI has no plain «меню» for a Qt program: Orca says «всплывающее меню».)
    Step("F10 opens Файл", keys("F10"), says=["Файл", "меню"],
         not_says=["Исходная температура", "Посчитать"]),
    Step("Down to Выход", keys("Down"), says=["Выход"],
         not_says=["Исходная температура", "Посчитать"]),
    Step("Right to Помощь", keys("Right"), says=["Помощь", "меню"],
         not_says=["Исходная температура", "Посчитать", "По Цельсию", "Файл"]),
    Step("Down to О программе", keys("Down"), says=["О программе"],
         not_says=["Исходная температура", "Посчитать"]),
    # The only item: Down stays on it.
    Step("Down again in Помощь", keys("Down"), not_says=["Исходная температура", "Посчитать"]),
    Step("Left back to Файл", keys("Left"), says=["Файл", "меню"],
         not_says=["Исходная температура", "Посчитать", "По Цельсию", "Помощь"]),
    Step("Down to Выход again", keys("Down"), says=["Выход"],
         not_says=["Исходная температура", "Посчитать"]),
    Step("Escape twice: back in the input box", keys("Escape", "Escape"),
         says=["Исходная температура"]),

    # The exit question, answered No.
    Step("F10, Down to Выход", keys("F10", "Down"), says=["Выход"]),
    Step("Return on Выход: the exit question", keys("Return"), says=[EXIT_QUESTION, "Да"]),
    Step("Tab to Нет", keys("Tab"), says=["Нет"]),
    Step("Space on Нет: back in the window", keys("space"), says=["Калорикон"]),

    # The About window.
    Step("F1 opens About", keys("F1"), says=["О программе...", "диалог", "ОК"]),
    # The clock says nothing.
    Step("three idle seconds", [], silent=True, wait=3.0),
    # The address once and whole, selected: as Tab first selects it, and when it comes back to
    # the selection it kept.
    Step("Tab to the address", keys("Tab"), says=["Адрес автора", r"k@kalor\.test\b", "выделен"],
         once=["k@kalor"]),
    Step("Tab to the picture", keys("Tab"), says=["Настенный термометр"]),
    Step("Shift+Tab back to the address", keys("shift+Tab"),
         says=["Адрес автора", r"k@kalor\.test\b", "выделен"], once=["k@kalor"]),
    Step("Tab to the picture again", keys("Tab"), says=["Настенный термометр"]),
    Step("Tab back to ОК", keys("Tab"), says=["ОК"]),
    Step("Escape closes About, as Оk does", keys("Escape"), says=["Калорикон"]),
]


def run(program):
    desktop = Desktop(program)
    failed = []
    try:
        desktop.window_manager()
        desktop.speech_server()
        said = desktop.screen_reader()
        print("[Orca starts] " + " | ".join(said), flush=True)
        app = desktop.open_program()
        step = Step("Калорикон starts", [], says=["Калорикон", "рамка", "Исходная температура",
                                                 "текст"])
        said = desktop.speech.listen(timeout=15, first_word=15,
                                     heard_enough=lambda said: not missing(step, said))
        steps = [(step, said)]
        report(step, said, failed)
        if not said:
            raise SetUpError("Orca said nothing as Калорикон started:\n" +
                             desktop.log_of("kalorikon"))
        # KALORIKON_ORCA_STEPS=n stops after the first n steps, for a closer look at one.
        for step in STEPS[:int(os.environ.get("KALORIKON_ORCA_STEPS", len(STEPS)))]:
            if app.poll() is not None:
                raise SetUpError("Калорикон ended (%d) before the step \"%s\":\n%s" %
                                 (app.returncode, step.name, desktop.log_of("kalorikon")))
            for action in step.actions:
                subprocess.run(action, env=desktop.env, check=True)
            if step.wait is not None:
                said = desktop.speech.listen(expect_words=False, timeout=step.wait)
            else:
                said = desktop.speech.listen(
                    expect_words=not step.silent,
                    heard_enough=lambda said, step=step: not missing(step, said))
            report(step, said, failed)
    except SetUpError as error:
        print("tst_orca: " + str(error), file=sys.stderr)
        return 2
    finally:
        desktop.stop()
    if failed:
        print("\nFAIL: %d step(s) did not hear what they should:" % len(failed))
        for name, faults in failed:
            print("  %s: %s" % (name, "; ".join(faults)))
        return 1
    print("\nPASS: every step heard what it should")
    return 0


def report(step, said, failed):
    faults = faults_of(step, said)
    if step.known:
        mark = "known" if faults else "FAIL"
        if not faults:
            faults = ["heard right, though marked as a known fault (%s): drop the mark" % step.known]
    else:
        mark = "FAIL" if faults else "ok"
    print("[%s] %s: %s" % (mark, step.name, " | ".join(repr(s) for s in said) or "(silence)"),
          flush=True)
    for fault in faults:
        print("       " + fault, flush=True)
    if mark == "known":
        print("       known fault: " + step.known, flush=True)
    elif faults:
        failed.append((step.name, faults))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    for tool in ("openbox", "xdotool", "xprop", "/usr/bin/orca", "speech-dispatcher",
                 "localedef", "/usr/share/i18n/locales/ru_RU"):
        if not (shutil.which(tool) or os.path.isfile(tool)):
            print("tst_orca: %s is needed (Debian: orca, speech-dispatcher, espeak-ng, openbox, "
                  "xdotool, x11-utils, locales)" % tool, file=sys.stderr)
            sys.exit(2)
    sys.exit(run(os.path.abspath(sys.argv[1])))
