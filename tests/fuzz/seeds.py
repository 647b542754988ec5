#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets from readable entries.

FuzzedDataProvider takes the numbers (separator, unit, check boxes) from the
end of an input, in the order each target asks for them, and the texts from
the front, each ended by a backslash and another character."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
SEPARATORS = {".": 0, ",": 1, "\u066b": 2}
DIGITS = {"0": 0, "\u0660": 1, "\u06f0": 2}
UNITS = {"m": 0, "cm": 1, "ft": 2, "in": 3}


def encode(texts, numbers):
    front = b"\\ ".join(t.encode().replace(b"\\", b"\\\\") for t in texts)
    return front + bytes(reversed(numbers))


def write(target, name, data):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def numbers():
    texts = ["72", "0.5", ".5", "5.", "1e3", "2.5E2", " \t12.5\t ", "-72", "+4", "1e-400", "-1e-400",
             "1.7976931348623157e308", "1.797693134862316e308", "2e-324", "4.9e-324", "0.125", "0.375",
             "9.995", "0.145", "1.115", "999999999999999.5", "1e15", "1,000", "1.2.3", "inf", "nan", "0x1A",
             "1e", "kestrune", "9" * 330, "0." + "0" * 330 + "1", "0e999999999",
             "\u00a012.5\u00a0", "\u00a0 \t1e3"]
    for i, text in enumerate(texts):
        for sep, code in SEPARATORS.items():
            typed = text.replace(".", sep) if sep != "." else text
            places = i % 4
            bits = struct.unpack("<Q", struct.pack("<d", [0.0, 1.0, 0.125, 1e300, 1.7976931348623157e308, -2.5][i % 6]))[0]
            tail = [code, places] + list(bits.to_bytes(8, "big"))
            write("numbers", f"{i:02}-{code}", encode([typed], tail))


def scaled(target, rows):
    # rows: size, unit, normal scale, inverted scale, inverted shown, small subject, metric, separator
    for i, (size, unit, normal, inverted, shown, small, metric, sep) in enumerate(rows):
        tail = [SEPARATORS[sep], UNITS[unit], shown, small, metric]
        write(target, f"{i:02}", encode([size, normal, inverted], tail))


SCALED = [
    ("10", "m", "72", "", 0, 0, 1, "."),
    ("10", "m", "72", "", 0, 0, 0, "."),
    ("900", "cm", "72", "", 0, 0, 1, "."),
    ("72", "m", "72", "", 0, 0, 1, "."),
    ("40", "ft", "48", "", 0, 0, 0, "."),
    ("40", "ft", "48", "", 0, 0, 1, "."),
    ("1", "ft", "1", "", 0, 0, 1, "."),
    ("2", "cm", "", "20", 1, 1, 1, "."),
    ("2", "cm", "", "0", 1, 1, 1, "."),
    ("10", "cm", "0", "", 0, 0, 1, "."),
    ("10", "m", "-72", "", 0, 0, 1, "."),
    ("2,54", "cm", "1", "", 0, 0, 0, ","),
    ("1\u066b5", "m", "10", "", 0, 0, 1, "\u066b"),
    ("", "m", "", "", 0, 0, 1, "."),
    ("10", "m", "", "", 0, 0, 1, "."),
    ("1e-3", "m", "72", "", 0, 0, 1, "."),
    ("5-", "ft", "", "3", 1, 1, 0, "."),
    ("12abc", "m", "72", "", 0, 0, 1, "."),
    (" ", "m", "72", "", 0, 0, 1, "."),
    ("kestrune", "m", "abc", "", 0, 0, 1, "."),
    ("Corin Ashdale", "m", "", "", 0, 0, 1, "."),
    (" kestrune", "m", "72", "", 0, 0, 1, "."),
    ("10", "m", "kestrune", "", 0, 0, 1, "."),
    ("10", "m", "", "x", 1, 1, 1, "."),
    ("1e308", "m", "1", "", 0, 0, 1, "."),
    ("1.7976931348623157e306", "m", "1", "", 0, 0, 1, "."),
    ("9" * 310, "cm", "1", "", 0, 0, 1, "."),
    ("10", "m", "1e-400", "", 0, 0, 1, "."),
    ("10", "m", "", "-1e-400", 1, 1, 1, "."),
    ("1e300", "in", "", "1e10", 1, 1, 1, "."),
    ("0.005", "m", "1", "", 0, 0, 1, "."),
    ("1.5", "m", "10", "", 0, 0, 1, "."),
    ("6", "in", "2", "", 0, 0, 0, "."),
    ("30", "cm", "", "6", 1, 1, 1, "."),
    ("25", "cm", "", "2", 1, 1, 1, "."),
    ("10", "m", "72", "5", 1, 0, 1, "."),
    ("\u00a010\u00a0", "m", "\t72 ", "", 0, 0, 1, "."),
    ("COR\u0130N ASHDALE", "m", "", "", 0, 0, 1, "."),
    ("\u212aESTRUNE", "m", "", "", 0, 0, 1, "."),
]


def scale():
    # rows: (model size, unit), (subject size, unit), whole number, separator
    rows = [
        (("10", "cm"), ("7.2", "m"), 1, "."), (("0.5", "in"), ("3", "ft"), 1, "."), (("25", "cm"), ("1.8", "m"), 1, "."),
        (("25", "cm"), ("1.8", "m"), 0, "."), (("5", "cm"), ("2", "cm"), 1, "."), (("5", "cm"), ("2", "cm"), 0, "."),
        (("1", "m"), ("100", "cm"), 1, "."), (("100.4", "cm"), ("100", "cm"), 0, "."), (("0", "ft"), ("0", "in"), 1, "."),
        (("-10", "cm"), ("7.2", "m"), 1, "."), (("", "m"), ("kestrune", "m"), 1, "."), (("CORIN ASHDALE", "m"), ("7.2", "m"), 1, "."),
        (("", "m"), ("5", "m"), 1, "."), (("12a", "m"), ("", "m"), 1, "."), (("5", "m"), ("", "m"), 1, "."), (("5", "m"), ("x", "m"), 1, "."),
        (("0", "m"), ("5", "m"), 1, "."), (("5", "m"), ("0", "m"), 0, "."), (("1e308", "cm"), ("1e-308", "cm"), 0, "."),
        (("1e307", "m"), ("1", "cm"), 1, "."), (("0,3048", "m"), ("1", "ft"), 1, ","), (("7\u066b5", "cm"), ("1", "cm"), 1, "\u066b"),
        (("1", "cm"), ("9" * 300, "cm"), 0, "."), (("-1e-400", "m"), ("0", "m"), 1, "."),
    ]
    for i, ((model, mu), (subject, su), whole, sep) in enumerate(rows):
        write("scale", f"{i:02}", encode([model, subject], [SEPARATORS[sep], UNITS[mu], UNITS[su], whole]))


def conversion():
    # rows: value, unit, (current scale, desired scale), metric display, separator
    rows = [
        ("10", "m", ("72", "48"), 1, "."), ("6", "in", ("48", "72"), 0, "."), ("6", "in", ("48", "72"), 1, "."),
        ("100", "cm", ("1", "1"), 0, "."), ("1", "ft", ("1", "1"), 1, "."), ("1", "m", ("1", "1"), 1, "."),
        ("12", "in", ("1", "1"), 0, "."), ("10", "m", ("0", "72"), 1, "."), ("10", "m", ("-72", "48"), 1, "."),
        ("1e-3", "m", ("72", "48"), 1, "."), ("   ", "m", ("72", "48"), 1, "."), ("KeStRuNe", "m", ("abc", ""), 1, "."),
        ("10", "m", ("abc", ""), 1, "."), ("10", "m", ("", ""), 1, "."), ("10", "m", ("72", ""), 1, "."),
        ("10", "m", ("72", "x"), 1, "."), ("", "m", ("", ""), 1, "."), ("10", "m", ("72", "0"), 1, "."),
        ("10", "m", ("0", "0"), 1, "."), ("10", "m", ("1e300", "1e-300"), 1, "."), ("1e306", "m", ("72", "1"), 1, "."),
        ("1,5", "ft", ("72", "48,5"), 0, ","), ("1\u066b5", "ft", ("72", "48"), 0, "\u066b"), ("5", "m", ("1e-200", "1e110"), 1, "."),
        ("1e307", "m", ("1", "1"), 1, "."),
    ]
    for i, (value, unit, (current, desired), metric, sep) in enumerate(rows):
        write("conversion", f"{i:02}", encode([value, current, desired], [SEPARATORS[sep], UNITS[unit], metric]))


def be8(number):
    return list(number.to_bytes(8, "big"))


def value(v):
    """What consumeValue reads: a float by its bits, or (mantissa, exponent)."""
    if isinstance(v, tuple):
        mantissa, exponent = v
        return [0] + be8(mantissa + 2**63) + [exponent + 12]
    return [1] + be8(struct.unpack("<Q", struct.pack("<d", v))[0])


LOCALES = [(".", "0"), (",", "0"), ("\u066b", "\u0660"), (".", "\u06f0")]


def readouts():
    # rows: working length, metric, (current scale, desired scale)
    inf, nan = float("inf"), float("nan")
    rows = [
        (1000 / 72, 1, (72.0, 48.0)), ((1, 14), 1, ((48, 0), (72, 0))), ((1984375, -8), 1, (72.0, 72.0)),
        (0.015625, 0, ((87, 0), (762, -1))), ((11999, -3), 0, (1e307, 0.1)), (1.7976931348623157e308, 1, (inf, 5.0)),
        (nan, 0, (0.0, 0.0)), ((-100, 0), 1, (-72.0, 48.0)), (0.0, 1, ((100000, 0), (9999999, -2))),
        (-0.0, 0, (-0.0, 5.0)), (15625000000000.0, 0, (1.0, 1.0)), (1e15, 0, (3.0, 800.0)), ((1, 22), 1, (1e-200, 1e110)),
        (20000000000001.4609375, 0, (1.7976931348623157e308, 1.0)), (20000000000002.5 / 64, 0, (72.0, -48.0)),
        (5e-324, 1, (5e-324, 1e308)), ((1234, -12), 1, ((100, 0), (9999, -2))), (-inf, 1, (nan, 1.0)),
        ((39375, -3), 0, ((3, 0), (800, 0))), (0.001, 0, ((1, 0), (800, 0))),
    ]
    for i, (working, metric, (current, desired)) in enumerate(rows):
        sep, zero = LOCALES[i % len(LOCALES)]
        numbers = [SEPARATORS[sep], DIGITS[zero], metric] + value(working) + value(current) + value(desired)
        write("readouts", f"{i:02}", encode([], numbers))


def nearest():
    # rows: ratio, N/1, then the Scale window's (model, unit), (subject, unit), whole number
    inf, nan = float("inf"), float("nan")
    rows = [
        ((90, 0), 0, ((1, 0), "cm"), ((904, -1), "cm"), 1), ((874, -1), 0, ((1, 0), "cm"), ((866, -1), "cm"), 1),
        ((72, 0), 0, ((1, 0), "cm"), ((72036, -3), "cm"), 0), ((72036, -3), 0, ((724, -1), "cm"), ((1, 0), "cm"), 1),
        ((48, 0), 0, ((2345, -3), "cm"), ((1, 0), "cm"), 0), ((33, 0), 0, ((1, 0), "cm"), ((762, -3), "m"), 0),
        ((335, -1), 0, ((1, 0), "cm"), ((762, -3), "m"), 1), ((154, 0), 0, ((1, 0), "in"), ((72, 0), "ft"), 1),
        ((762, -1), 0, ((10, 0), "cm"), ((72, -1), "m"), 1), ((80, 0), 0, ((25, 0), "cm"), ((18, -1), "m"), 0),
        ((200, 0), 0, ((1, 0), "cm"), ((200, 0), "cm"), 1), ((1999, -1), 0, ((1, 0), "cm"), ((1999, -1), "cm"), 0),
        ((778, 0), 0, ((1, 0), "cm"), ((7, 0), "m"), 1), ((1000, 0), 0, ((5, 0), "cm"), ((2, 0), "cm"), 1),
        ((1091, -2), 0, ((-10, 0), "cm"), ((72, -1), "m"), 1), ((109, -1), 0, ((0, 0), "m"), ((5, 0), "m"), 1),
        (1.0, 1, ((1, 0), "m"), ((100, 0), "cm"), 1), (0.0, 0, (1e308, "cm"), (1e-308, "cm"), 0),
        (-72.0, 0, (1e307, "m"), (1.0, "cm"), 1), (inf, 0, (nan, "m"), (1.0, "cm"), 1),
        (nan, 0, (inf, "cm"), (1.0, "cm"), 0), (72.0, 1, ((1, 0), "cm"), ((220, 0), "cm"), 1),
    ]
    for i, (ratio, n_to_one, (model, mu), (subject, su), whole) in enumerate(rows):
        sep, zero = LOCALES[i % len(LOCALES)]
        numbers = [SEPARATORS[sep], DIGITS[zero], n_to_one, 1] + value(ratio)
        numbers += [UNITS[mu], UNITS[su], whole] + value(model) + value(subject)
        write("nearest", f"{i:02}", encode([], numbers))


if __name__ == "__main__":
    numbers()
    scaled("model", SCALED)
    scaled("subject", SCALED)
    scale()
    conversion()
    readouts()
    nearest()
