"""One start of persio-drive, steered command by command, for the journeys that need more than a script."""

import json
import subprocess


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
