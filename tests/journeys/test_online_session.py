"""The game's own road online: the publisher SDK's login opens the login, the client enters the game server,
fetches the cloud saves' credentials and slot list, keeps the session alive with heartbeats and, when the
server stops answering, takes the session up again on a new connection.

The game server's port is fixed, so persio-services answers on a loopback address of its own.

Usage: test_online_session.py PERSIO_DRIVE PERSIO_SERVICES [unittest options]
"""

import os
import pathlib
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SERVICES = pathlib.Path(sys.argv.pop(1)).resolve()
GAME_PORT = 10007
TRACE = re.compile(r"peer (\d+) (->|<-) 0x([0-9A-F]{4}) length (\d+) (plain|enciphered)")
LOGIN = [0x6006, 0x6007, 0x6001, 0x6002, 0x6003, 0x1002]
HEARTBEAT, RECONNECT, CREDENTIALS, SLOT_LIST = 0x1007, 0x1006, 0x2004, 0x2002


class Frame:
    def __init__(self, match):
        self.peer = int(match[1])
        self.sent = match[2] == "->"
        self.opcode = int(match[3], 16)
        self.length = int(match[4])
        self.enciphered = match[5] == "enciphered"


class OnlineSession(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.trace = self.root / "trace.txt"
        self.services, address = self.start_services()
        settings = self.root / "game" / "settings"
        settings.mkdir(parents=True)
        (settings / "PUBLISHER_SERVER_HOST").write_text("string:" + address)
        self.game = DrivenGame(DRIVE, self.root / "game", "--lang", "en")
        self.addCleanup(lambda: self.assertEqual(self.game.stop()[0], 0))

    def start_services(self):
        # Another run may hold the port on some address; each try takes another.
        for _ in range(10):
            address = f"127.0.{random.randint(1, 254)}.{random.randint(2, 254)}"
            with open(self.trace, "w", encoding="utf-8") as trace:
                services = subprocess.Popen(
                    [SERVICES, "--data-dir", self.root / "services", "--address", address,
                     "--game-port", str(GAME_PORT), "--web-port", "0", "--trace-frames"],
                    stdout=subprocess.PIPE, stderr=trace, encoding="utf-8")
            if services.stdout.readline():
                self.addCleanup(services.stdout.close)
                self.addCleanup(services.wait)
                self.addCleanup(lambda: os.kill(services.pid, signal.SIGCONT) or services.terminate())
                return services, address
            services.stdout.close()
            services.wait()
        self.fail("no loopback address was free for the game server")

    def frames(self):
        return [Frame(match) for match in TRACE.finditer(self.trace.read_text(encoding="utf-8"))]

    def stop_services(self, seconds=20):
        """Stops persio-services and returns once each of its threads has stopped: the signal reaches the
        threads one by one, and one that has not yet taken it on a busy machine still answers."""
        os.kill(self.services.pid, signal.SIGSTOP)
        deadline = time.monotonic() + seconds
        while not all(state == "T" for state in self.services_thread_states()):
            self.assertLess(time.monotonic(), deadline, "persio-services did not stop")
            time.sleep(0.001)

    def services_thread_states(self):
        states = []
        for task in pathlib.Path(f"/proc/{self.services.pid}/task").iterdir():
            try:
                # The state follows the name in parentheses, which may itself hold spaces or parentheses.
                states.append((task / "stat").read_text().rpartition(")")[2].split()[0])
            except FileNotFoundError:
                pass  # the thread has ended
        return states

    def play_until(self, done, seconds=20):
        """Runs the game a second of its own at a time, leaving the services real time to answer."""
        deadline = time.monotonic() + seconds
        while not done(self.frames()):
            self.assertLess(time.monotonic(), deadline, "the game server did not hear what it waited for")
            self.game.do("wait 20")
            time.sleep(0.02)

    def test_logs_in_keeps_the_session_and_takes_it_up_again(self):
        def in_game(frames):
            return sum(f.sent and f.opcode == HEARTBEAT for f in frames) >= 1

        self.play_until(in_game)
        sent = [f for f in self.frames() if f.sent]
        self.assertEqual({f.peer for f in sent}, {1}, "one socket for the login and the game")
        self.assertEqual([f.opcode for f in sent[:6]], LOGIN)
        self.assertFalse(any(f.enciphered for f in sent[:6]))
        credentials, slots = sent[6], sent[7]
        self.assertEqual(
            (credentials.opcode, credentials.length, credentials.enciphered), (CREDENTIALS, 17, True),
            "key type -1, enciphered")
        self.assertEqual((slots.opcode, slots.length, slots.enciphered), (SLOT_LIST, 6, True))

        # The server falls silent: two heartbeats go unanswered, and the third due time reconnects.
        self.stop_services()
        self.game.do("wait 800")
        os.kill(self.services.pid, signal.SIGCONT)

        def answered_on_new_peer(frames):
            return any(f.peer == 2 and not f.sent and f.opcode == HEARTBEAT for f in frames)

        self.play_until(answered_on_new_peer)
        again = [f for f in self.frames() if f.peer == 2]
        self.assertEqual((again[0].opcode, again[0].sent, again[0].enciphered), (RECONNECT, True, False))
        self.assertEqual(
            (again[1].opcode, again[1].sent), (RECONNECT, False), "the server takes the session up")
        self.assertTrue(all(f.enciphered for f in again[2:]), "the cipher starts again")


if __name__ == "__main__":
    unittest.main()
