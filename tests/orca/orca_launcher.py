#!/usr/bin/env python3
"""Starts Debian's Orca as /usr/bin/orca does, with two differences for a test:

- every utterance is also written, one a line, to the file named by the first argument: Orca
  43 logs each one to its "speech" logger, Orca 48 only to its debug output (as "SPEECH
  OUTPUT: '...'", at a level below what it prints unless asked), whether or not a speech server
  is there to say it;
- it does not call itself "orca" nor look for other Orcas of this user, so that a screen reader
  the user is running elsewhere neither stops this one nor is stopped by it.

    orca_launcher.py SPEECH_LOG [orca options...]
"""

import importlib.util
import logging
import sys
import time

ORCA = "/usr/bin/orca"
UTTERANCE = "SPEECH OUTPUT: "


def log_speech_from_debug_output(debug, speech_log):
    """Orca 48: every debug line that is an utterance, whatever the debug level, also goes to
    the speech log, as Orca 43's speech logger writes it."""
    def said(text):
        if isinstance(text, str) and text.startswith(UTTERANCE):
            speech_log.write("%.3f %s\n" % (time.time(), text))
            speech_log.flush()

    print_message = debug.print_message
    print_tokens = debug.print_tokens

    def message(level, text, *args, **kwargs):
        said(text)
        return print_message(level, text, *args, **kwargs)

    def tokens(level, items, *args, **kwargs):
        if items:
            said(items[0])
        return print_tokens(level, items, *args, **kwargs)

    debug.print_message = message
    debug.print_tokens = tokens


def main():
    speech_log = sys.argv[1]

    # Orca's own start-up code, run as a module of ours so that two of its helpers can be
    # replaced before main() runs.
    orca = {"__name__": "orca_under_test", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), orca)
    orca["otherOrcas"] = lambda: []
    orca["setProcessName"] = lambda name: False

    if importlib.util.find_spec("orca.logger"):
        handler = logging.FileHandler(speech_log, mode="w", encoding="utf-8")
        handler.setFormatter(logging.Formatter("%(created).3f %(message)s"))
        speech = logging.getLogger("speech")
        speech.setLevel(logging.INFO)
        speech.addHandler(handler)
    else:
        from orca import debug
        log_speech_from_debug_output(debug, open(speech_log, "w", encoding="utf-8"))

    sys.argv = [ORCA] + sys.argv[2:]
    sys.exit(orca["main"]())


if __name__ == "__main__":
    main()
