#!/usr/bin/env python3
"""Seed corpora for the fuzz targets, derived from the JSON answers in tests/data.

Usage: make_seeds.py OUT_DIR   (one sub-directory per fuzz target is written)
"""
import json
import pathlib
import struct
import sys

root = pathlib.Path(__file__).resolve().parents[2]
out = pathlib.Path(sys.argv[1])
fixtures = sorted((root / "tests" / "data").glob("*.json"))


def put(target, name, data):
    d = out / target
    d.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    (d / name).write_bytes(data)


def compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(",", ":"))


def walk(v):
    yield v
    if isinstance(v, dict):
        for x in v.values():
            yield from walk(x)
    elif isinstance(v, list):
        for x in v:
            yield from walk(x)


strings, numbers = set(), set()
for f in fixtures:
    raw = f.read_bytes()
    doc = json.loads(raw)
    stem = f.stem
    # Whole answers: the envelope target and the JSON reader.
    put("fuzz_envelope", stem, raw)
    put("fuzz_json_reader", stem, raw)
    data = doc.get("data") if isinstance(doc, dict) else None
    # Socket events carry the same records: as a list text, escaped once more, and as frames.
    rows = data if isinstance(data, list) else [data] if isinstance(data, dict) else []
    if rows:
        put("fuzz_socket_records", stem, compact(rows))
        put("fuzz_socket_records", stem + "_escaped", compact(rows).replace('"', '\\"'))
        put("fuzz_socket_records", stem + "_string", compact(compact(rows)))
        put("fuzz_socket_records", stem + "_row", compact(rows[0]))
        put("fuzz_socketio_frame", stem + "_list", "42" + compact(["server-sent-chat-list", compact(rows)]))
        put("fuzz_socketio_frame", stem + "_ack", "431" + compact([rows[0]]))
    for v in walk(doc):
        if isinstance(v, str) and len(v) < 64:
            strings.add(v)
        elif isinstance(v, (int, float)) and not isinstance(v, bool):
            numbers.add(v)

# Frames of every Engine.IO / Socket.IO packet kind.
frames = {
    "open": '0{"sid":"eio-1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}',
    "close": "1", "ping": "2", "noop": "6",
    "connect": '40{"sid":"sio-1"}', "connect_nsp": '40/,{"sid":"sio-1"}', "disconnect": "41",
    "event": '42["server-sent-chat","{\\"id\\":1,\\"content\\":\\"hi\\"}"]',
    "event_id": '4212["server-sent-like-chat",7,1]', "event_nsp": '42/,3["server-sent-delete-chat",5]',
    "ack": '4315[{"ok":true}]', "connect_error": '44{"message":"not authorized"}',
    "binary": '451-["ev",{"_placeholder":true,"num":0}]', "other_nsp": '42/admin,["x"]',
}
for name, frame in frames.items():
    put("fuzz_socketio_frame", name, frame)
    put("fuzz_socket_records", "frame_" + name, frame[2:] if frame.startswith("4") else frame)

# JSON edge cases the fast reader handles on its own paths.
for i, t in enumerate(['"\\ud83d\\ude00 \\u00e9\\n"', "-0", "1e400", "1e-400", "18446744073709551616",
                       "-9223372036854775809", '{"a":1,"a":2,"b":[]}', "[[[[[]]]]]", '"tiếng Việt"',
                       "12345678901234567890", "0.1e+2", " \t\n[true,false,null] "]):
    put("fuzz_json_reader", "edge%02d" % i, t)

# Time texts: every form the server writes, and those seen in the fixtures.
times = ["2018-05-20 23:30:00", "2018-05-20 23:30", "2018-05-20T23:30:00", "2018/05/20 23:30:00",
         "2018-05-20 23:30:00.123", "2018-05-20", "2018-05-20T23:30:00+07:00", "2018-05-20T16:30:00Z",
         " 2024-02-29 00:00:00 "]
times += [s for s in strings if len(s) >= 10 and s[:4].isdigit() and s[4] in "-/"]
for i, t in enumerate(sorted(set(times))):
    put("fuzz_server_time", "t%02d" % i, t)

# Colours.
colours = ["#FFF", "#FFFA", "#22C55E", "#FFC400FF", "red", "Transparent", " #999999FF "]
colours += [s for s in strings if s.startswith("#")]
for i, c in enumerate(sorted(set(colours))):
    put("fuzz_color", "c%02d" % i, c)

# Amounts: 8 bytes, little endian; the fixtures' numbers and the bounds of each unit.
amounts = {0, 1, -1, 999, 1000, 999999, 1000000, 1000500, 999999999, 10**9, 10**12 - 1, 10**12,
           2**63 - 1, -2**63}
amounts |= {int(n) for n in numbers if isinstance(n, int) and -2**63 <= n < 2**63}
for i, a in enumerate(sorted(amounts)):
    put("fuzz_coins", "a%03d" % i, struct.pack("<q", a))
    put("fuzz_like_count", "a%03d" % i, struct.pack("<q", a))

# Inputs that once found a fault, kept as seeds so that every run retries them.
put("fuzz_envelope", "regress_number_beyond_double", '{"status_code":"00","data":{"coin":1e400}}')
put("fuzz_socket_records", "regress_float_id_beyond_int64", "-9223372036854776858")
put("fuzz_color", "regress_hex_prefix", "#0x12")
put("fuzz_color", "regress_sign", "#+FFF")
put("fuzz_color", "regress_nul", b"#F\x00\x00\x00F8")
put("fuzz_like_count", "regress_beyond_53_bits", struct.pack("<q", 6877956651499999789))

print("seeds written to", out)
