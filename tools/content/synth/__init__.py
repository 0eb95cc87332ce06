"""A small synthesiser: signals, instruments, and tunes written as notes."""
