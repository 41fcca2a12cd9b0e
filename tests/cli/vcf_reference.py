#!/usr/bin/env python3
"""gorvane-cli vcf on the verified puzzle positions: every VCF found, none
claimed where there is none, and every reported line accepted by the
independent rules reference. Usage: vcf_reference.py GORVANE_CLI SHARED_DIR"""
import json
import os
import subprocess
import sys

SKIP = 77


def main() -> int:
    cli, shared = sys.argv[1], sys.argv[2]
    tools = os.path.join(shared, "tools")
    positions = os.path.join(shared, "positions", "vcf.jsonl")
    if not os.path.exists(positions):
        print(f"puzzle positions not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, tools)
    import renju_rules as R

    failures = 0
    with open(positions, encoding="utf-8") as f:
        puzzles = [json.loads(line) for line in f if line.strip()]
    for p in puzzles:
        out = subprocess.run([cli, "vcf", p["moves"], "--json", "--time-ms", "20000"],
                             capture_output=True, text=True)
        if out.returncode != 0:
            failures += 1
            print(f"FAILED TO RUN {p['source']}: {out.stderr.strip()}")
            continue
        answer = json.loads(out.stdout)
        found = answer["result"] == "win"
        if found != p["vcf"]:
            failures += 1
            print(f"WRONG {p['source']} ({p['side']}): expected {'win' if p['vcf'] else 'none'}, got {answer['result']}")
            continue
        if not found:
            continue
        line = [R.sq_index(sq) for pair in answer["line"] for sq in pair if sq is not None]
        cells = R.board_from_moves(R.parse_moves(p["moves"]))
        side = R.BLACK if p["side"] == "black" else R.WHITE
        ok, message = R.check_vcf_line(cells, side, line)
        if not ok:
            failures += 1
            print(f"BAD LINE {p['source']}: {' '.join(R.sq_name(s) for s in line)}: {message}")
    print(f"{len(puzzles)} positions, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
