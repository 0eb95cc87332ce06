"""One start of persio-drive, steered command by command, for the journeys that need more than a script."""

import json
import subprocess
import time

# Window types: the talks, and the hand-over of a thing, which a tap below the middle of the view ends.
TALKS = (0, 1)
GETOBJ_EVENT = 107
GETOBJ_TAP = "tap 213 200"


class DrivenGame:
    def __init__(self, drive, folder, *options, preexec_fn=None, env=None):
        self._process = subprocess.Popen(
            [drive, "--data-dir", folder, "--no-gpu", *options],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            encoding="utf-8",
            preexec_fn=preexec_fn,
            env=env,
        )

    def do(self, *commands):
        for command in commands:
            print(command, file=self._process.stdin, flush=True)
            reply = json.loads(self._process.stdout.readline())
            assert reply["ok"], f"{command}: {reply['error']}"
        return reply

    def wait_text(self, part, seconds=60):
        """Runs frames until a drawn text contains `part`, for what waits on a server's answer. The server
        keeps real time, which the frames outrun, so the bound is real time, as is the game's own wait."""
        deadline = time.monotonic() + seconds
        while True:
            seen = self.do("look")
            if any(part in text["text"] for text in seen["texts"]):
                return seen
            assert time.monotonic() < deadline, f'"{part}" did not appear in {seconds} s'
            self.do("wait 5")

    def refused(self, command):
        """The reason the game gives for refusing the command."""
        print(command, file=self._process.stdin, flush=True)
        reply = json.loads(self._process.stdout.readline())
        assert not reply["ok"], f"{command} is carried out"
        return reply["error"]

    def look(self):
        return self.do("look")

    def top(self):
        """The type of the topmost form; -1 for one that is not a window."""
        return self.look()["forms"][-1]["type"]

    def answer(self):
        """Reads every talk and event that stands over the screen, and answers with the window under them."""
        for _ in range(60):
            top = self.top()
            if top in TALKS:
                self.do("key decide", "wait 3")
            elif top == GETOBJ_EVENT:
                self.do(GETOBJ_TAP, "wait 3")
            else:
                return top
        raise AssertionError("the talks do not end")

    def stop(self):
        """The exit code, and what was written to standard error."""
        _, errors = self._process.communicate("")
        return self._process.returncode, errors


def local_services(test, services, folder):
    """persio-services on free loopback ports over `folder` until the test ends; its web address."""
    process = subprocess.Popen(
        [services, "--data-dir", folder, "--web-port", "0", "--game-port", "0"],
        stdout=subprocess.PIPE, encoding="utf-8")
    test.addCleanup(process.wait)
    test.addCleanup(process.terminate)
    test.addCleanup(process.stdout.close)
    return f"http://127.0.0.1:{json.loads(process.stdout.readline())['web_port']}/"
