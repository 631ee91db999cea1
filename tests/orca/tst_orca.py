#!/usr/bin/env python3
"""Калорикон as a blind user meets it: Debian's Orca (43 on Debian 12, 48 on Debian 13), in
Russian, speaking through speech-dispatcher and espeak-ng, on the X display it is given, under
openbox, in the D-Bus session it is given (run it under dbus-run-session). Keys are typed through
XTest (xdotool); what Orca says is read from its speech log, one step at a time, and checked.

    tst_orca.py path/to/kalorikon

Every step prints what Orca said, utterance by utterance, and checks its meaning: the words, the
roles and the states, in order, with nothing missing and nothing said twice; not the punctuation,
how Orca cuts the speech into utterances, or Orca's echo of the keys pressed. Where Orca 43 and 48
word a role or a state differently, the table of words below holds both. A step that hears
something wrong is named with what was expected, and the run goes on to the end, so that one run
shows every fault; a step that hears nothing gives up within seconds, and three of them in a row
end the run. Where a number is spoken, the text that speech-dispatcher hands espeak-ng is read
from its log and checked by how espeak-ng reads it: as the same phonemes as the number in words;
the run ends with that table. Exit status 0 when every step heard what it should, 1 when one did
not, 2 when the desktop could not be set up.
"""

import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# How long Orca may take to answer a key; how long a silence ends its answer once it has said
# what the step expects, and once it has not (Orca lags on a busy machine, and may go on after a
# pause); the most a step listens.
FIRST_WORD_TIMEOUT = 4.0
QUIET = 0.8
GIVE_UP_QUIET = 2.5
STEP_TIMEOUT = 10.0
# Steps in a row that expected words and heard none before the run ends: Orca or the program is
# gone, and every further step would only wait out its seconds.
SILENT_STEPS_TO_STOP = 3
STARTUP_SETTLE = 2.0
# Between the keys of a step: a focus that moves on before Orca has taken in the last move goes
# unsaid (seen with Orca 48 on a loaded machine, two Tabs 80 ms apart).
KEY_GAP = 0.3

UTTERANCE = re.compile(r"^(\d+\.\d+) SPEECH OUTPUT: '(.*?)'(?: |$)")


class SetUpError(Exception):
    pass


class LogTail:
    """The whole lines a log has gained since the last read; a line still being written waits
    for its end."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""

    def lines(self):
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
        return lines


class Speech:
    """What Orca has said, read from its speech log as it grows."""

    def __init__(self, path):
        self.path = path
        self.log = LogTail(path)

    def read(self):
        said = []
        for line in self.log.lines():
            match = UTTERANCE.match(line)
            if match and match.group(2).strip():
                said.append(match.group(2).strip())
        return said

    def listen(self, expect_words=True, timeout=STEP_TIMEOUT, first_word=FIRST_WORD_TIMEOUT,
               heard_enough=None):
        """Everything said from now until a silence of QUIET seconds (after the first word,
        when words are expected, which may take first_word seconds; and after heard_enough(said)
        holds, when it is given, or else a silence of GIVE_UP_QUIET), or until the timeout."""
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
                if now - last >= GIVE_UP_QUIET:
                    break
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
            # LogLevel 5 logs each text as handed to espeak-ng, for the numbers' table.
            conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "ru"\nLogLevel 5\n')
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
    return [["xdotool", "type", "--delay", "60", "--", text]]


class Pattern(str):
    """A piece of an expected phrase that is a regular expression over words(), not text."""


def words(text):
    """What a phrase means to a listener, for comparing: its words in lower case, one space
    apart, without the punctuation Orca adds or drops (a comma or point inside a number stays)."""
    text = re.sub(r"(?<!\d)[.,:;!?…]+|[.,:;!?…]+(?!\d)", " ", text.lower())
    return " ".join(text.split())


def phrase(*pieces):
    """The regular expression over words() for pieces said one after another; an empty piece
    is a word this version of Orca does not say."""
    return " ".join(piece if isinstance(piece, Pattern) else re.escape(words(piece))
                    for piece in pieces if piece)


# Orca's echo of the keys a step presses, as whole utterances: Orca's, not the program's, and
# Orca 48 says some that 43 does not (F1, F4, F10), at times after what the key brought about.
KEY_ECHOES = {"Tab": {"табуляция"}, "shift+Tab": {"левый shift"}, "space": {"пробел"},
              "Return": {"return"}, "Escape": {"escape"}, "ctrl+a": {"левый control"},
              "alt+F4": {"левый alt", "f4"}, "F1": {"f1"}, "F10": {"f10"}}


def echoes_of(actions):
    """What Orca may echo of the keys pressed by actions (xdotool commands)."""
    echoes = set()
    for action in actions:
        if action[:2] == ["xdotool", "key"]:
            echoes |= KEY_ECHOES.get(action[-1], set())
    return echoes


def without_key_echoes(said, echoes):
    return [utterance for utterance in said if words(utterance) not in echoes]


class Step:
    def __init__(self, name, actions, heard=None, says=(), not_says=(), silent=False, wait=None,
                 known=None, number=None):
        self.name = name
        self.actions = actions
        # The whole of what is said, as phrase() pieces: every word, role and state, in order.
        self.heard = heard
        self.says = says  # regular expressions over words(), each said, in this order
        self.not_says = not_says  # none of these may be said
        self.silent = silent  # nothing at all may be said, not even a key's echo
        self.wait = wait  # listen this long instead of until a silence
        # A fault we know of and have not mended yet: the step reports what it heard without
        # failing the run, and fails it once it hears everything right, so that the mark goes.
        self.known = known
        # (shown, read): a step that ends in a number spoken, the number as the window shows it
        # and as espeak-ng must read the text speech-dispatcher hands it.
        self.number = number


def heard_text(step, said):
    return words(" ".join(without_key_echoes(said, echoes_of(step.actions))))


def missing(step, said):
    """The first of step.says (or step.heard) not yet heard, in order, or None."""
    text = heard_text(step, said)
    if step.heard is not None:
        expected = phrase(*step.heard)
        return None if re.fullmatch(expected, text) else expected
    position = 0
    for pattern in step.says:
        match = re.compile(pattern).search(text, position)
        if not match:
            return pattern
        position = match.end()
    return None


def faults_of(step, said):
    text = heard_text(step, said)
    faults = []
    if step.heard is not None and not re.fullmatch(phrase(*step.heard), text):
        faults.append("expected to hear «%s»" % (phrase(*step.heard).replace("\\", "") or
                                                "(silence)"))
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
    if step.silent and said:
        faults.append("expected silence")
    return faults


class HandedToSynthesizer:
    """The texts speech-dispatcher hands espeak-ng, after its own symbol table has had them, read
    from its log (LogLevel 5) as it grows."""

    MESSAGE = re.compile(r"MSG after index marking: \|(.*)\|$")

    def __init__(self, path):
        self.log = LogTail(path)

    def read(self):
        texts = []
        for line in self.log.lines():
            match = self.MESSAGE.search(line)
            if match:
                texts.append(html.unescape(re.sub(r"<[^>]*>", "", match.group(1))).strip())
        return texts


def espeak_reading(text):
    """How espeak-ng in Russian reads `text`, as its phonemes."""
    said = subprocess.run(["espeak-ng", "-v", "ru", "-q", "-x", text], capture_output=True,
                          text=True)
    return " ".join(said.stdout.split())


def orca_major_version():
    try:
        said = subprocess.run(["orca", "--version"], capture_output=True, text=True,
                              timeout=30).stdout
    except (OSError, subprocess.TimeoutExpired):
        return 0
    match = re.search(r"(\d+)\.\d+", said)
    return int(match.group(1)) if match else 0


ORCA_VERSION = orca_major_version()


def by_version(orca43, orca48):
    """The words Orca 43 and Orca 48 say for the same thing, side by side; '' where one says
    nothing."""
    return orca43 if ORCA_VERSION < 48 else orca48


# What Orca says of the roles and states that matter here, where its versions word them apart.
# Orca 48 takes its role names from AT-SPI, which has no «нажимаемая» for a push button and no
# word for a label; it says an announcement as it is, where Orca 43 heard Qt 6.4's stand-in for
# one as a notification; it names a menu's pop-up, and reads a line of one repeated character as
# it is rather than counting it.
BUTTON = by_version("нажимаемая кнопка", "кнопка")
# A frame of option buttons is a list to a screen reader: Orca 48 names a panel again with every
# option button in it. Orca 48 says no role for a list whose size it is not told.
GROUP = by_version("список", "")
LABEL = by_version("метка", "")
NOTICE = by_version("уведомление", "")
OPENS_POPUP = by_version("", "открывает всплывающее окно")
LINE_OF_ONES = by_version("7 символов 1", "1111111")
# The main window as the focus comes back to it from a box: Orca 48 names its role only at times.
MAIN_WINDOW_AGAIN = by_version("Калорикон рамка", Pattern(r"калорикон(?: рамка)?"))
# The About window as it opens: Orca 43 reads its text the first time and names it after that,
# saying the focused button with its description, the clock. Orca 48 may read the text again at
# a later opening, and at the first one may leave out the clock, which it says at the later
# ones; both say the clock as Tab comes back to the button.
ABOUT_TITLE = "О программе диалог"
ABOUT_TEXT = ("Калорикон. Автор, команда Калорикона, шесть целых пять десятых часа непрерывной "
              "работы. Программа распространяется как есть и бесплатно. Автор не отвечает за "
              "ущерб имуществу.")

MAIN_WINDOW = "Калорикон рамка"
INPUT = "Исходная температура текст"
CALCULATE = ("Посчитать", BUTTON)
SOURCE_GROUP = ("Исходная температура", GROUP)
TARGET_GROUP = ("В чём нужен результат", GROUP)
RESULT_LABEL = ("Результат", LABEL)
NOT_CHOSEN = "не выбрано радио-кнопка"
CHOSEN = "выбрано радио-кнопка"
OK_BUTTON = ("ОК", BUTTON)
ALERT = "тревога Калорикон"
SAME_SCALE = "Ошибка! Исходная температура одно и то же что и В чём нужен результат"
LONG_INPUT = "Ты чё решил узнать температуру солнца?"
EXIT_QUESTION = "Вы действительно хотите Выйти???"
PICTURE = "Настенный термометр со шкалами Цельсия и Фаренгейта изображение"
ADDRESS = ("Адрес автора только для чтения текст", "k@kalor.test выделен")
LATIN_OK = r"\bok\b"
# The clock is said with ОК as the focus comes to it; its time is whatever it is then.
CLOCK = Pattern(r"на часах (?:[а-яё]+ ){1,3}часа?о?в? (?:[а-яё]+ ){1,3}минуты?а? "
                r"(?:[а-яё]+ ){1,3}секунды?а?")
ABOUT_OPENS = (ABOUT_TITLE, ABOUT_TEXT) + by_version(
    OK_BUTTON + (CLOCK,), (Pattern("%s(?: %s)?" % (phrase(*OK_BUTTON), CLOCK)),))
ABOUT_AGAIN = (by_version(ABOUT_TITLE,
                          Pattern("%s(?: %s)?" % (phrase(ABOUT_TITLE), phrase(ABOUT_TEXT)))),) + \
    OK_BUTTON + (CLOCK,)


def source(scale, state):
    """Tab into the source group: the group once, then the scale and its state."""
    return SOURCE_GROUP + (scale, state)


def target(scale, state):
    return TARGET_GROUP + (scale, state)


def conversion(text, shown, read, result_heard):
    """Types `text` over the input box's text, Tabs to «Посчитать» past the chosen source scale
    and presses Return: the result is said at once, and it is the last that is said."""
    return [
        # Each character echoed as it is typed, the last one last; Orca 48 may say after it that
        # the selection Ctrl+A made is gone.
        Step("type %s over the input" % text, keys("ctrl+a") + typed(text),
             says=[phrase(text[-1]) + "(?: текст не выделен)?$"]),
        Step("Tab twice to Посчитать", keys("Tab", "Tab"),
             says=[phrase(*SOURCE_GROUP), phrase(*CALCULATE) + "$"]),
        Step("Return: %s is heard as «%s»" % (shown, read), keys("Return"),
             heard=result_heard, number=(shown, spoken(result_heard))),
        Step("Shift+Tab twice back to the input box", keys("shift+Tab", "shift+Tab"),
             says=[phrase(INPUT, text) + "$"]),
    ]


def result(number, scale):
    return (NOTICE, "Результат, %s %s" % (number, scale))


def spoken(pieces):
    """Pieces of a phrase as one text, as Orca hands it on."""
    return " ".join(piece for piece in pieces if piece)


STEPS = [
    # The focus starts in the input box; Tab goes once round the window. Of a group of option
    # buttons Tab visits one, the arrows the others. Each group is named once, by its caption,
    # as the focus enters it; each button by its scale alone.
    Step("Tab into the source group, on C*", keys("Tab"),
         heard=source("По Цельсию", NOT_CHOSEN)),
    Step("Tab to Посчитать", keys("Tab"), heard=CALCULATE),
    Step("Space on Посчитать, nothing chosen: what is missing", keys("space"),
         heard=(NOTICE, "Выберите исходную шкалу и шкалу результата")),
    # Into an empty target group at its lowest number, «Реомюр»: the layout numbers the target
    # buttons from the bottom up.
    Step("Tab into the target group, on Реомюр", keys("Tab"),
         heard=target("По Реомюру", NOT_CHOSEN)),
    Step("Up to По Кельвину: the scale alone", keys("Up"), heard=("По Кельвину", NOT_CHOSEN)),
    Step("Tab to the result", keys("Tab"), heard=RESULT_LABEL),
    Step("Tab back to the input box", keys("Tab"), heard=(INPUT,)),

    # 100 °F in °C: the source first, and a press with the target missing.
    Step("type 100", typed("100"), heard=("1", "0", "0")),
    Step("Tab to C* of the source", keys("Tab"), heard=source("По Цельсию", NOT_CHOSEN)),
    Step("Down to F*", keys("Down"), heard=("По Фаренгейту", NOT_CHOSEN)),
    Step("Space chooses it", keys("space"), heard=("выбрано",)),
    Step("Tab to Посчитать", keys("Tab"), heard=CALCULATE),
    Step("Space on Посчитать, no target: what is missing", keys("space"),
         heard=(NOTICE, "Выберите шкалу результата")),
    # Back where the focus last was in the group, and up to C*.
    Step("Tab into the target group, on По Кельвину", keys("Tab"),
         heard=target("По Кельвину", NOT_CHOSEN)),
    Step("Up to F*", keys("Up"), heard=("По Фаренгейту", NOT_CHOSEN)),
    Step("Up to C*", keys("Up"), heard=("По Цельсию", NOT_CHOSEN)),
    Step("Space chooses it", keys("space"), heard=("выбрано",)),
    Step("Shift+Tab back to Посчитать", keys("shift+Tab"), heard=CALCULATE),
    Step("Space: 37,7777777777778 is heard rounded", keys("space"),
         heard=result("примерно тридцать семь целых семьдесят восемь сотых градуса",
                      "по Цельсию"),
         number=("37,7777777777778",
                 spoken(result("примерно тридцать семь целых семьдесят восемь сотых градуса",
                               "по Цельсию")))),
    Step("Return again: the same result is said again", keys("Return"),
         heard=result("примерно тридцать семь целых семьдесят восемь сотых градуса",
                      "по Цельсию")),
    Step("Shift+Tab twice to the input box", keys("shift+Tab", "shift+Tab"),
         heard=source("По Фаренгейту", CHOSEN) + (INPUT, "100")),
] + conversion("-40", "-40", "минус сорок", result("минус сорок градусов", "по Цельсию")) \
  + conversion("1e400", "∞", "бесконечность", result("бесконечность градусов", "по Цельсию")) \
  + conversion("abc", "не число", "не число", (NOTICE, "Исходная температура не число")) + [

    # Kelvin to Celsius: a choice made with the arrows. (The program has always taken 0 °C for
    # 273 K.)
    Step("Tab to F* of the source", keys("Tab"), heard=source("По Фаренгейту", CHOSEN)),
    Step("Down to По Кельвину, chosen", keys("Down"), heard=("По Кельвину", CHOSEN)),
    Step("Shift+Tab back to the input box", keys("shift+Tab"), heard=(INPUT, "abc")),
] + conversion("273,95", "0,95", "ноль целых девяносто пять сотых",
               result("ноль целых девяносто пять сотых градуса", "по Цельсию")) \
  + conversion("1e21", "1e+21", "десять в двадцать первой степени",
               result("десять в двадцать первой степени градусов", "по Цельсию")) + [

    # Celsius to Fahrenheit.
    Step("Tab to По Кельвину of the source", keys("Tab"), heard=source("По Кельвину", CHOSEN)),
    Step("Up twice to C*", keys("Up", "Up"),
         heard=("По Фаренгейту", CHOSEN, "По Цельсию", CHOSEN)),
    Step("Tab to Посчитать", keys("Tab"), heard=CALCULATE),
    Step("Tab into the target group, on C*", keys("Tab"), heard=target("По Цельсию", CHOSEN)),
    Step("Down to F*, chosen", keys("Down"), heard=("По Фаренгейту", CHOSEN)),
    Step("Shift+Tab three times to the input box", keys("shift+Tab", "shift+Tab", "shift+Tab"),
         heard=CALCULATE + source("По Цельсию", CHOSEN) + (INPUT, "1e21")),
] + conversion("36,6", "97,88", "девяносто семь целых восемьдесят восемь сотых",
               result("девяносто семь целых восемьдесят восемь сотых градуса",
                      "по Фаренгейту")) + [

    # C* on both sides: the error box, with a Russian «ОК»; closed, the focus is back.
    Step("Tab to C* of the source", keys("Tab"), heard=source("По Цельсию", CHOSEN)),
    Step("Tab to Посчитать", keys("Tab"), heard=CALCULATE),
    Step("Tab into the target group, on F*", keys("Tab"), heard=target("По Фаренгейту", CHOSEN)),
    Step("Up to C*, chosen", keys("Up"), heard=("По Цельсию", CHOSEN)),
    Step("Shift+Tab to Посчитать", keys("shift+Tab"), heard=CALCULATE),
    Step("Space: the error box", keys("space"), heard=(ALERT, SAME_SCALE) + OK_BUTTON,
         not_says=[LATIN_OK]),
    Step("Return closes the error box", keys("Return"), heard=(MAIN_WINDOW_AGAIN,) + CALCULATE),

    # The warning on the 28th character.
    Step("Shift+Tab twice to the input box", keys("shift+Tab", "shift+Tab"),
         heard=source("По Цельсию", CHOSEN) + (INPUT, "36,6")),
    # On a busy machine Orca 48 echoes the last characters typed after the box has opened, and
    # then says that the selection Ctrl+A made is gone, as it may after any typing.
    Step("28 characters: the warning", keys("ctrl+a") + typed("1" * 28),
         says=[phrase(ALERT, LONG_INPUT), phrase(*OK_BUTTON) + "(?: текст не выделен)?$"],
         not_says=[LATIN_OK]),
    # The box wraps the 28 characters in lines of 7, and Orca says the line the cursor is on.
    Step("Return closes the warning", keys("Return"),
         heard=(MAIN_WINDOW_AGAIN, INPUT, LINE_OF_ONES)),

    # Both menus, with the arrows, and nothing from the window while one is open. Each menu is
    # named as it opens, by F10 or by an arrow from the other one; Down chooses its first item,
    # said with its shortcut. (AT-SPI has no plain «меню» for a Qt program: Orca says
    # «всплывающее меню».)
    Step("F10 opens Файл", keys("F10"), heard=("Файл всплывающее меню", OPENS_POPUP)),
    Step("Down to Выход", keys("Down"), heard=("Выход",)),
    Step("Right to Помощь", keys("Right"), heard=("Помощь всплывающее меню", OPENS_POPUP)),
    Step("Down to О программе, F1", keys("Down"), heard=("О программе F1",)),
    # The only item: Down stays on it.
    Step("Down again in Помощь", keys("Down"), silent=True),
    Step("Left back to Файл", keys("Left"), heard=("Файл всплывающее меню", OPENS_POPUP)),
    Step("Down to Выход again", keys("Down"), heard=("Выход",)),
    # One Escape closes the menu and gives the input box its focus back; a second one, pressed at
    # once, was at times echoed after that and not before: one key a step.
    Step("Escape: the menu closes, back in the input box", keys("Escape"),
         heard=(INPUT, LINE_OF_ONES)),
    Step("Escape again in the input box: nothing more", keys("Escape"), heard=()),

    # The exit question, answered No.
    Step("F10, Down to Выход", keys("F10", "Down"),
         heard=("Файл всплывающее меню", OPENS_POPUP, "Выход")),
    Step("Return on Выход: the exit question", keys("Return"),
         heard=(ALERT, EXIT_QUESTION, "Да", BUTTON)),
    Step("Tab to Нет", keys("Tab"), heard=("Нет", BUTTON)),
    Step("Space on Нет: back in the window, in the input box", keys("space"),
         heard=(MAIN_WINDOW_AGAIN, INPUT, LINE_OF_ONES)),

    # The About window: its title without «троеточие», its text once, in sentences, and the
    # clock's time with ОК.
    Step("F1 opens About", keys("F1"),
         heard=ABOUT_OPENS),
    # The clock says nothing by itself.
    Step("three idle seconds", [], silent=True, wait=3.0),
    # The address once and whole, selected: as Tab first selects it, and when it comes back to
    # the selection it kept.
    Step("Tab to the address", keys("Tab"), heard=ADDRESS),
    Step("Tab to the picture", keys("Tab"), heard=(PICTURE,)),
    Step("Shift+Tab back to the address", keys("shift+Tab"), heard=ADDRESS),
    Step("Tab to the picture again", keys("Tab"), heard=(PICTURE,)),
    Step("Tab back to ОК: the clock's time", keys("Tab"), heard=OK_BUTTON + (CLOCK,)),
    Step("Escape closes About: back in the input box", keys("Escape"),
         heard=(MAIN_WINDOW, INPUT, LINE_OF_ONES)),

    # Opened from the menu and left a while, then closed: the focus is back where it was, not on
    # the menu bar.
    Step("Tab to C*, Tab to Посчитать", keys("Tab", "Tab"), says=[phrase(*CALCULATE) + "$"]),
    # Orca may leave a menu unsaid when the next key comes before it has spoken.
    Step("F10, Right, Down to О программе", keys("F10", "Right", "Down"),
         says=[phrase("О программе F1") + "$"]),
    # Its text was heard as it first opened: now it is named, and its button said. Opened from the
    # menu on a loaded machine, Orca 48 once heard About, then the main window as the closed menu
    # gave it the focus back, then About again as it took the focus: the window manager's
    # activation racing the menu's, which tst_accessibility's focusNotLeftOnMenuBarAfterAbout
    # settles for the focus; what Orca hears of the race is let pass here, with Orca 48 only.
    Step("Return opens About: named, not read again", keys("Return"),
         heard=by_version(ABOUT_AGAIN, (Pattern("(?:%s )?%s" % (
             phrase(ABOUT_TITLE, MAIN_WINDOW_AGAIN, *CALCULATE), phrase(*ABOUT_AGAIN))),))),
    Step("fifteen idle seconds", [], silent=True, wait=15.0),
    Step("Escape closes About: back on Посчитать", keys("Escape"),
         heard=(MAIN_WINDOW,) + CALCULATE),
    Step("F1 shows About again, named", keys("F1"),
         heard=ABOUT_AGAIN),
    Step("Alt+F4 closes About: back on Посчитать", keys("alt+F4"),
         heard=(MAIN_WINDOW_AGAIN,) + CALCULATE),
]


def run(program):
    desktop = Desktop(program)
    failed = []
    try:
        desktop.window_manager()
        desktop.speech_server()
        said = desktop.screen_reader()
        print("[Orca starts] " + " | ".join(said), flush=True)
        # Orca greets before it has registered for every event; a window that appears in that
        # moment went unsaid on a loaded machine.
        time.sleep(STARTUP_SETTLE)
        app = desktop.open_program()
        step = Step("Калорикон starts", [], heard=(MAIN_WINDOW, INPUT))
        said = desktop.speech.listen(timeout=15, first_word=15,
                                     heard_enough=lambda said: not missing(step, said))
        steps = [(step, said)]
        report(step, said, failed)
        if not said:
            raise SetUpError("Orca said nothing as Калорикон started:\n" +
                             desktop.log_of("kalorikon"))
        handed = HandedToSynthesizer(os.path.join(desktop.home, "speech-dispatcher.log"))
        numbers = []
        silent_steps = 0
        # KALORIKON_ORCA_STEPS=n stops after the first n steps, for a closer look at one.
        for step in STEPS[:int(os.environ.get("KALORIKON_ORCA_STEPS", len(STEPS)))]:
            if app.poll() is not None:
                raise SetUpError("Калорикон ended (%d) before the step \"%s\":\n%s" %
                                 (app.returncode, step.name, desktop.log_of("kalorikon")))
            handed.read()
            for number, action in enumerate(step.actions):
                if number:
                    time.sleep(KEY_GAP)
                subprocess.run(action, env=desktop.env, check=True)
            if step.wait is not None:
                said = desktop.speech.listen(expect_words=False, timeout=step.wait)
            else:
                said = desktop.speech.listen(
                    expect_words=not step.silent,
                    heard_enough=lambda said, step=step: not missing(step, said))
            report(step, said, failed)
            if step.number:
                numbers.append(number_read(step, said, handed.read(), failed))
            expected_words = step.wait is None and not step.silent and (step.says or step.heard)
            silent_steps = silent_steps + 1 if expected_words and not said else 0
            if silent_steps == SILENT_STEPS_TO_STOP:
                failed.append((step.name, ["Orca said nothing for %d steps in a row: the run "
                                           "stops here" % silent_steps]))
                print("tst_orca: Orca said nothing for %d steps in a row, up to \"%s\": "
                      "stopping.\n%s" % (silent_steps, step.name, desktop.log_of("orca")[-2000:]),
                      flush=True)
                break
        report_numbers(numbers)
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


def number_read(step, said, handed, failed):
    """The row of the numbers' table for a step that ends in a number spoken: what Orca said,
    the text speech-dispatcher handed espeak-ng for it, and whether espeak-ng reads that as the
    words it should (the same phonemes)."""
    shown, expected = step.number
    spoken = said[-1] if said else ""
    final = next((text for text in reversed(handed)
                  if "Результат" in text or "не число" in text), "")
    reading = espeak_reading(final) if final else ""
    right = bool(final) and reading == espeak_reading(expected)
    if not right:
        failed.append((step.name, ["espeak-ng is handed %r and reads [%s], not «%s»" %
                                   (final, reading, expected)]))
    return shown, spoken, final, reading, right


def report_numbers(numbers):
    print("\nNumbers: as shown | as Orca says them | as speech-dispatcher hands them to "
          "espeak-ng | as espeak-ng reads that (phonemes)")
    for shown, spoken, final, reading, right in numbers:
        print("[%s] %s | %s | %s | %s" % ("ok" if right else "FAIL", shown, spoken, final,
                                         reading), flush=True)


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
    for tool in ("openbox", "xdotool", "xprop", "/usr/bin/orca", "speech-dispatcher", "espeak-ng",
                 "localedef", "/usr/share/i18n/locales/ru_RU"):
        if not (shutil.which(tool) or os.path.isfile(tool)):
            print("tst_orca: %s is needed (Debian: orca, speech-dispatcher, espeak-ng, openbox, "
                  "xdotool, x11-utils, locales)" % tool, file=sys.stderr)
            sys.exit(2)
    sys.exit(run(os.path.abspath(sys.argv[1])))
