"""Writes the field table of every message in the .proto files: number, member type, required or
optional or list, and the record type of a nested field. The serializer applies its writing and reading
rules through this table, so the .proto files stay the one place where a field is declared."""

import re
import sys

KINDS = {"int32": "Int32", "int64": "Int64", "bool": "Bool", "double": "Double", "string": "Text",
         "bytes": "Bytes"}
FIELD = re.compile(r"^\s*(required|optional|repeated)\s+(\w+)\s+(\w+)\s*=\s*(\d+)")
OPEN = re.compile(r"^\s*message\s+(\w+)\s*\{")


def read_messages(path):
    messages, stack = {}, []
    for line in open(path, encoding="utf-8"):
        line = line.split("//")[0]
        opened = OPEN.match(line)
        if opened:
            stack.append(opened.group(1))
            messages[".".join(stack)] = []
            continue
        field = FIELD.match(line)
        if field:
            messages[".".join(stack)].append(field.groups())
        if "}" in line and stack:
            stack.pop()
    return messages


def resolve(scope, type_name, messages):
    parts = scope.split(".")
    while parts:
        candidate = ".".join(parts + [type_name])
        if candidate in messages:
            return candidate
        parts.pop()
    if type_name in messages:
        return type_name
    sys.exit(f"unknown message type {type_name} in {scope}")


def main(output, *protos):
    messages = {}
    for proto in protos:
        messages.update(read_messages(proto))
    rows = []
    for name, fields in messages.items():
        cells = []
        for rule, type_name, field, number in sorted(fields, key=lambda f: int(f[3])):
            rule_name = {"required": "Required", "optional": "Optional", "repeated": "List"}[rule]
            if type_name in KINDS:
                cells.append(f'{{{number}, Kind::{KINDS[type_name]}, Rule::{rule_name}, ""}}')
            else:
                record = resolve(name, type_name, messages)
                cells.append(f'{{{number}, Kind::Record, Rule::{rule_name}, "protocol.{record}"}}')
        rows.append(f'    {{"protocol.{name}", {{{", ".join(cells)}}}}},')
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made from the .proto files by wire_schema.py.\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
