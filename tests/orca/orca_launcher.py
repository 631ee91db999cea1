#!/usr/bin/env python3
"""Starts Debian's Orca as /usr/bin/orca does, with two differences for a test:

- every utterance is also written, one a line, to the file named by the first argument (Orca
  logs each one to its "speech" logger, whether or not a speech server is there to say it);
- it does not call itself "orca" nor look for other Orcas of this user, so that a screen reader
  the user is running elsewhere neither stops this one nor is stopped by it.

    orca_launcher.py SPEECH_LOG [orca options...]
"""

import logging
import sys

ORCA = "/usr/bin/orca"


def main():
    speech_log = sys.argv[1]
    handler = logging.FileHandler(speech_log, mode="w", encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(created).3f %(message)s"))
    speech = logging.getLogger("speech")
    speech.setLevel(logging.INFO)
    speech.addHandler(handler)

    # Orca's own start-up code, run as a module of ours so that two of its helpers can be
    # replaced before main() runs.
    orca = {"__name__": "orca_under_test", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), orca)
    orca["otherOrcas"] = lambda: []
    orca["setProcessName"] = lambda name: False
    sys.argv = [ORCA] + sys.argv[2:]
    sys.exit(orca["main"]())


if __name__ == "__main__":
    main()
