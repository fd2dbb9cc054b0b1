"""The processes a check over the bus starts: each ends with the check, should it
be killed, and the check ends them all by their process ids when it is done."""

import ctypes
import signal
import subprocess


def die_with_parent():
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Processes:
    """What this run started, ended by pid at the end, last first."""

    def __init__(self):
        self.started = []

    def start(self, argv, env, output):
        with open(output, "w") as out:
            # Each ends with this script, should it be killed before it ends them.
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
