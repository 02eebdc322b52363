#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/, from our own
example programs and templates. Run it again after changing it; the seeds are committed."""

import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

ST, STEP, DC, WAIT, CALL, RET, JUMP, DEBUG, FREE, LABEL, END = 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255


def record(code, number=0, steps=0, speed=0, dc1=0, dc1p=0, dc2=0, dc2p=0, stepper=0,
           delay=0, label=b"", debug=0, raw_label=None):
    field = raw_label if raw_label is not None else label.ljust(41, b"\0")[:41]
    return (struct.pack("<iibBBBBBBBI", code, number, steps, speed, dc1, dc1p, dc2, dc2p,
                        stepper, 0, delay) + field + bytes([debug, 0, 0]))


def program_file(programs, counts=None):
    out = b""
    for i in range(16):
        lines = programs.get(i, [])
        count = counts.get(i, len(lines)) if counts else len(lines)
        out += struct.pack("<ii", i, count) + b"".join(lines)
    return out


EXAMPLE = {0: [record(DC, 1, dc1=1, dc1p=1, dc2=1), record(WAIT, 2, delay=1000),
               record(ST, 3, dc1=1, dc2=1), record(END, 4)]}
LABELS = {0: [record(CALL, 1, label=b"Boucle"), record(JUMP, 2, label=b"boucle"), record(END, 3)],
          1: [record(LABEL, 1, label=b"Boucle"), record(STEP, 2, steps=-20, speed=15),
              record(DEBUG, 3, debug=1), record(FREE, 4, stepper=1), record(RET, 5)],
          3: [record(LABEL, 1, label=b"boucle"), record(LABEL, 2, label=b"Boucle"),
              record(JUMP, 3, label=b"X")]}
ODD = {2: [record(77, 1), record(LABEL, 2, raw_label=b"L" * 41), record(CALL, 3, raw_label=b"L" * 41),
           record(-1, 4), record(WAIT, 5, delay=0xFFFFFFFF)]}


def program_file_seeds():
    empty = program_file({})
    labels = program_file(LABELS)
    return {
        "empty.pgm": empty,
        "example.pgm": program_file(EXAMPLE),
        "labels.pgm": labels,
        "odd_records.pgm": program_file(ODD),
        "cut_in_a_record.pgm": program_file(LABELS)[: 8 + 3 * 64 + 8 + 4 * 64 + 30],
        "huge_count.pgm": struct.pack("<ii", 0, 2147483647) + record(END) * 3,
        "negative_count.pgm": program_file({}, {4: -5}),
        "trailing_bytes.pgm": empty + b"\xde\xad\xbe\xef" * 8,
        "first_word_one.pgm": struct.pack("<ii", 1, 0) + empty[8:],
        "short.pgm": empty[:61],
        # Long enough to cross the reader's chunk boundary (512 records): whole, cut in the
        # record after the boundary, and spread over several programs.
        "hundreds.pgm": program_file({0: waits(600)}),
        "hundreds_cut.pgm": program_file({0: waits(600)})[: 8 + 513 * 64 + 20],
        "hundreds_spread.pgm": program_file({1: waits(300), 7: waits(530), 15: waits(90)}),
    }


def waits(n):
    return [record(WAIT, k + 1, delay=k) for k in range(n)]


# The pipeline target's compact form: one byte per step, program in the low nibble and kind in
# the high nibble (see fuzz_pipeline.cpp).
def step(kind, program, *params):
    return bytes([kind << 4 | program]) + bytes(params)


def pipeline_seeds():
    example = (step(2, 0, 0b0111) + step(3, 0, 0x03, 0xE8) + step(0, 0, 0b00101) + step(10, 0))
    labels = (step(9, 1, 2) + step(4, 0, 2) + step(6, 0, 3) + step(1, 1, 0xEC, 15) + step(7, 1, 1)
              + step(5, 1) + step(10, 0) + step(14, 3, 0) + step(14, 5, 0) + step(15, 7, 1))
    # 10922 three-byte waits and a two-byte stop fill the image to exactly 0x8000 bytes.
    full = step(3, 0, 0, 1) + step(13, 0, 0x2A, 0xA9) + step(0, 0, 1)
    over = full + step(10, 0)
    unknown = step(9, 0, 0) + step(12, 0, 77, 0, 0, 0) + step(9, 0, 1) + step(4, 1, 1)
    raw = step(11, 4) + record(LABEL, raw_label=b"Z" * 41) + step(11, 4) + record(CALL, raw_label=b"Z" * 41)
    named = step(9, 2, 0xC5) + b"Ab\xe9\x00c" + step(4, 2, 0xC5) + b"Ab\xe9\x00c"
    seeds = {"example": example, "labels": labels, "exactly_full": full, "one_too_many": over,
             "unknown_code": unknown, "raw_records": raw, "raw_names": named}
    # Program files are loaded as they are.
    for name in ("example.pgm", "labels.pgm", "odd_records.pgm", "cut_in_a_record.pgm"):
        seeds[name] = program_file_seeds()[name]
    return seeds


def template_seeds():
    with open(os.path.join(HERE, "..", "data", "robot.hxx"), "rb") as f:
        robot = f.read()
    return {
        "robot.hxx": robot,
        "lf_only.hxx": robot.replace(b"\r\n", b"\n"),
        "no_final_break.hxx": robot.rstrip(b"\r\n"),
        "cr_inside.hxx": b":0400000001\r020304F2\r\n\r",
        "nul_bytes.hxx": b":04000000\x0001020304F2\r\n\x00\x00\n",
        "long_line.hxx": b":" + b"AB" * 300 + b"\r\n:00\n",
        "empty.hxx": b"",
        "blank_lines.hxx": b"\n\r\n\n",
        "cr_alone_end_record.hxx": b":0400000001020304F2\r:00000001FF\r",
        "linear_in_force.hxx": b":0400000001020304F2\r\n:020000040001F9\r\n",
        "segment_in_force_cr.hxx": b":020000021000EC\r",
    }


# The command line target: one byte per argument, an index into its word list (see
# fuzz_cli.cpp); 0xC0 + n takes the n following bytes as they are.
W = {w: i for i, w in enumerate([
    "verify", "compile", "list", "print", "--help", "-h", "-o", "-t", "--pdf", "-p", "0", "15",
    "16", "-1", "07", "", "-", "--", "-x", "good.pgm", "bad.pgm", "garbage.pgm", "robot.hxx",
    "out.hex", "new.hex", "dir", "fifo", "missing.pgm", "out.pdf", "..", ".", "simulate",
    "--until", "--stack", "--blocking-stepper", "--csv", "t.csv"])}


def args(*words):
    out = b""
    for w in words:
        if isinstance(w, bytes):
            out += bytes([0xC0 | len(w)]) + w
        else:
            out += bytes([W[w]])
    return out


def cli_seeds():
    return {
        "verify_good": args("verify", "good.pgm"),
        "verify_bad": args("verify", "bad.pgm"),
        "compile": args("compile", "good.pgm", "-o", "new.hex"),
        "compile_template": args("compile", "-t", "robot.hxx", "good.pgm", "-o", "out.hex"),
        "compile_bad": args("compile", "bad.pgm", "-o", "out.hex"),
        "compile_into_dir": args("compile", "good.pgm", "-o", "dir"),
        "compile_fifo_template": args("compile", "good.pgm", "-o", "new.hex", "-t", "fifo"),
        "list_program": args("list", "good.pgm", "-p", "15"),
        "list_fifo": args("list", "fifo"),
        "print": args("print", "good.pgm", "--pdf", "out.pdf", "-p", "0"),
        "help": args("--help"),
        "raw_name": args("verify", b"good.pgm"),
        "simulate": args("simulate", "good.pgm"),
        "simulate_csv": args("simulate", "good.pgm", "--until", "15", "--csv", "t.csv"),
        "simulate_options": args("simulate", "good.pgm", "--stack", "0", "--blocking-stepper"),
        "simulate_hex": args("simulate", "out.hex", "-p", "0"),
    }


def cp1252_seeds():
    return {
        "utf8_text": "Programme n°3 : Début, « Saut en :Boucle » 20 €".encode("utf-8"),
        "cp1252_text": "Vérification finale : OK ‰ Ÿ".encode("cp1252"),
        "undefined_bytes": bytes([0x81, 0x8D, 0x8F, 0x90, 0x9D]),
        "overlong": b"\xc0\xaf\xe0\x80\xaf",
        "surrogate": b"\xed\xa0\x80",
        "outside_code_page": "Ω 😀".encode("utf-8"),
        "cut_short": "é".encode("utf-8")[:1],
    }


def hex_record(address, data, kind=0):
    body = bytes([len(data), address >> 8, address & 0xFF, kind]) + data
    return ":" + (body + bytes([(-sum(body)) & 0xFF])).hex().upper() + "\r\n"


def import_seeds():
    table = struct.pack(">16H", 0, *([0x7FFF] * 15))
    code = bytes([0x02, 0x07, 0x03, 0x03, 0xE8, 0x00, 0x03, 0xFF])
    calls = bytes([0x04, 0x00, 0x07, 0x06, 0x00, 0x00, 0x05, 0x01, 0xEC, 0x0F, 0x05])
    text = (hex_record(0, bytes(range(16))) + hex_record(0x7F00, table[:16]) +
            hex_record(0x7F10, table[16:]) + hex_record(0x8000, code.ljust(16, b"\xff")) +
            ":00000001FF\r\n")
    return {
        "set_small": bytes([0]) + bytes(range(0, 250, 7)),
        "set_full": bytes([0]) + bytes([3, 5, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]) * 8,
        "hex_example": b"\x01" + text.encode("ascii"),
        "hex_extended": b"\x01" + (hex_record(0, b"\x00\x00", 4) + hex_record(0, b"\x08\x00", 2) +
                                   hex_record(0, b"\x05") + ":00000001FF\n").encode("ascii"),
        "image_example": b"\x02" + table + code,
        "image_calls": b"\x02" + struct.pack(">16H", 0, 7, *([0x7FFF] * 14)) + calls,
    }


def analysis_seeds():
    def line(program, code_index, name=0, value=0):
        return bytes([code_index << 4 | program, name, value])
    return {
        "runs_on": line(0, 2, 0, 3) + line(0, 3, 0, 100) + line(1, 10),
        "sub_program": line(0, 4) + line(0, 10) + line(0, 9) + line(0, 3, 0, 5) + line(0, 5),
        "recursion": line(0, 4) + line(0, 10) + line(0, 9) + line(0, 4) + line(0, 5),
        "loop": line(2, 9, 1) + line(2, 2, 0, 1) + line(2, 6, 1),
        "unknown": line(3, 14) + line(3, 15) + line(3, 12, 3) + line(3, 11, 2),
    }


# The printout target: page width and height (2 bytes each), header and line heights, the
# refused new page, the job count and one byte per job, then (program, lines) pairs (see
# fuzz_printout.cpp).
def printout(width, height, header, line, refused, jobs, programs):
    out = struct.pack(">HHBBBB", width - 100, height - 100, header, line, refused, len(jobs) - 1)
    out += bytes(jobs)
    for program, count in programs:
        out += bytes([program, count])
    return out


def printout_seeds():
    # An A4 page at 1200 dpi: 9917 x 14033 units, Arial 10 pt bold and 8 pt about 1.4 % and
    # 1.1 % of the height.
    a4 = (9917, 14033, 3, 2)
    return {
        "one_program": printout(*a4, 0, [0], [(0, 3)]),
        "all_programs": printout(*a4, 0, [0xFF], [(0, 3), (5, 2), (15, 1)]),
        "pages": printout(*a4, 0, [0xFF, 2], [(0, 200), (2, 81), (3, 82), (9, 255)]),
        "refused_page": printout(*a4, 2, [0xFF], [(1, 255), (4, 255)]),
        "empty_program": printout(*a4, 0, [7, 0xFF], []),
        "tall_lines": printout(300, 120, 255, 200, 0, [0xFF, 3], [(3, 5), (6, 4)]),
    }


def text_form_seeds():
    seeds = {k: v for k, v in program_file_seeds().items()
             if k in ("example.pgm", "labels.pgm", "odd_records.pgm", "trailing_bytes.pgm")}
    seeds["text_form.txt"] = (
        "# Zunavrex programmes 1\n\nProgramme n\u00b00\nMoteur : DC1(+) DC2(-)\n"
        "Attente : 1000 (ms)\nPas \u00e0 pas : -20 (t=15 ms entre les pas)\n"
        "Arret : DC1 DC2 Pas \u00e0 pas\nRoue libre : DC2\nLabel: \"  A\\x1B\\\"\" {numero=9}\n"
        "Appel sous pgm :SOUS\nSaut en :a {b}\nPassage en mode debug = On\nRetour de sous pgm\n"
        "Fin {octet15=3, champ=\"x\\x00y\"}\n{code=300}\n\n# comment\nProgramme n\u00b015\n"
        "Fin\n").encode("utf-8")
    seeds["list_output.txt"] = (
        "Programme n\u00b03\r\nligne:1 ->Label: DEBUT\r\nligne:2 ->Saut en :DEBUT\r\n"
        "ligne:3 ->\r\n").encode("utf-8")
    seeds["bad_line.txt"] = "Programme n\u00b01\nMoteur DC1\n".encode("utf-8")
    return seeds


def main():
    targets = {"fuzz_text_form": text_form_seeds(), "fuzz_program_file": program_file_seeds(), "fuzz_pipeline": pipeline_seeds(),
               "fuzz_template": template_seeds(), "fuzz_cli": cli_seeds(),
               "fuzz_cp1252": cp1252_seeds(), "fuzz_import": import_seeds(),
               "fuzz_analysis": analysis_seeds(), "fuzz_printout": printout_seeds()}
    for target, seeds in targets.items():
        folder = os.path.join(CORPUS, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
