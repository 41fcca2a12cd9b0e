#!/usr/bin/env python3
"""Every result mark an automation run wrote holds under the independent
rules reference. Usage: check_marks.py LIBRARIES.json SHARED_DIR

LIBRARIES.json is a list of libraries after runs: {"name": ..., "tree":
node}, each node {"m": "h8" (absent at the root), "t": board text, "c":
[children], "vcf": [...]}, where "vcf" is, at a leaf, the engine's VCF line
for the side to move there, for the reference to verify.

A win mark says the side that made the move wins. The move must be legal
(a Black move not forbidden), and it must make five, or make a four the
opponent can block at one square only with that block refuted, or be
followed by replies all of them refuted. A lose mark says the side that
made the move loses: the move is forbidden, or the other side makes five,
or one of its marked moves below wins, or it wins by a VCF the reference
checks. A position the library holds elsewhere, under a symmetry or in
another order, may carry the proof instead. Every Black move above a mark
must be legal. Which replies the solver chose to refute is its defence
sets' business; the checker proves every line it is given, down to fives."""
import json
import os
import sys

SKIP = 77
WIN, LOSE, FOUL = "a", "c", "x"
SEARCH_ATTACKS = 8
SEARCH_NODES = 20_000


class Node:
    def __init__(self, data, parent, R):
        self.parent = parent
        self.text = data.get("t", "")
        self.line = parent.line + [R.sq_index(data["m"])] if parent else []
        self.vcf = [R.sq_index(m) for m in data.get("vcf", [])]
        self.children = [Node(c, self, R) for c in data.get("c", [])]

    def mover(self, R):
        return R.BLACK if len(self.line) % 2 == 1 else R.WHITE

    def child(self, square):
        return next((c for c in self.children if c.line[-1] == square), None)

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def describe(self, R):
        return R.moves_text(self.line)


def symmetries():
    maps = []
    for flip in (False, True):
        for turns in range(4):
            def f(i, flip=flip, turns=turns):
                r, c = divmod(i, 15)
                if flip:
                    c = 14 - c
                for _ in range(turns):
                    r, c = c, 14 - r
                return r * 15 + c
            maps.append(f)
    return maps


SYMMETRIES = symmetries()


def position_key(line):
    black, white = line[0::2], line[1::2]
    return min((tuple(sorted(map(f, black))), tuple(sorted(map(f, white)))) for f in SYMMETRIES)


class Checker:
    def __init__(self, R, root):
        self.R = R
        self.nodes_at = {}
        for n in root.walk():
            self.nodes_at.setdefault(position_key(n.line), []).append(n)
        self.memo = {}

    def cells(self, line):
        return self.R.board_from_moves(line)

    def forbidden(self, node):
        return self.memoised("forbidden", node, lambda n: n.mover(self.R) == self.R.BLACK and self.R.forbidden_code(
            self.cells(n.line[:-1]), n.line[-1], five_kills_three=True) != 0)

    def legal_line(self, node):
        """Whether every Black move down to node is allowed."""
        return not node.line or self.memoised(
            "legal", node, lambda n: self.legal_line(n.parent) and not self.forbidden(n))

    def makes_five(self, node):
        return self.R.makes_five(self.cells(node.line[:-1]), node.line[-1], node.mover(self.R))

    def others(self, node, extra=None):
        line = node.line + ([extra] if extra is not None else [])
        return [n for n in self.nodes_at.get(position_key(line), []) if n is not node]

    def memoised(self, kind, node, prove):
        key = (kind, id(node))
        if key not in self.memo:
            self.memo[key] = False  # a proof may not lean on itself
            self.memo[key] = prove(node)
        return self.memo[key]

    def wins(self, node):
        return self.memoised("wins", node, self._wins)

    def loses(self, node):
        return self.memoised("loses", node, self._loses)

    def _wins(self, node):
        R = self.R
        if self.forbidden(node):
            return False
        if self.makes_five(node):
            return True
        cells = self.cells(node.line)
        winner, other = node.mover(R), R._other(node.mover(R))
        if R.five_squares(cells, other):
            return False
        fives = R.five_squares(cells, winner)
        if len(fives) >= 2:
            return True
        if len(fives) == 1:
            (block,) = fives
            if other == R.BLACK and R.forbidden_code(cells, block, five_kills_three=True) != 0:
                return True
            reply = node.child(block)
            if reply is not None:
                return self.loses(reply)
            return self.vcf_after(node.line + [block], winner)
        if node.children:
            return all(self.loses(c) for c in node.children)
        return any(self.wins(o) for o in self.others(node))

    def _loses(self, node):
        R = self.R
        if self.forbidden(node):
            return True
        if self.makes_five(node):
            return False
        cells = self.cells(node.line)
        winner = R._other(node.mover(R))
        if R.five_squares(cells, winner):
            return True
        if any(c.text[:1] == WIN and self.wins(c) for c in node.children):
            return True
        if node.vcf and R.check_vcf_line(cells, winner, node.vcf)[0]:
            return True
        if any(self.loses(o) for o in self.others(node)):
            return True
        for square in range(R.NN):
            if cells[square] == R.EMPTY and any(o.text[:1] == WIN and self.wins(o)
                                                  for o in self.others(node, square)):
                return True
        return self.vcf_after(node.line, winner)

    def vcf_after(self, line, winner):
        try:
            _, found = self.R.solve_vcf(self.cells(line), winner, SEARCH_ATTACKS, SEARCH_NODES)
        except TimeoutError:
            return False
        return found is not None and self.R.check_vcf_line(self.cells(line), winner,
                                                           self.R.line_for_checker(found))[0]

    def problems(self, root):
        R = self.R
        out = []
        for node in root.walk():
            if not node.line:
                continue
            mark = node.text[:1]
            if mark == WIN and not self.wins(node):
                out.append(f"win mark not proved: {node.describe(R)}")
            elif mark == LOSE and not self.loses(node):
                out.append(f"lose mark not proved: {node.describe(R)}")
            elif mark == FOUL and not self.forbidden(node):
                out.append(f"foul mark on an allowed move: {node.describe(R)}")
            if mark in (WIN, LOSE) and not self.legal_line(node.parent):
                out.append(f"a mark below a forbidden Black move: {node.describe(R)}")
        return out


def main():
    libraries_path, shared = sys.argv[1], sys.argv[2]
    tools = os.path.join(shared, "tools")
    if not os.path.exists(os.path.join(tools, "renju_rules.py")):
        print(f"rules reference not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, tools)
    import renju_rules as R

    with open(libraries_path, encoding="utf-8") as f:
        libraries = json.load(f)
    failures = 0
    marks = 0
    for library in libraries:
        root = Node(library["tree"], None, R)
        marks += sum(1 for n in root.walk() if n.line and n.text[:1] in (WIN, LOSE, FOUL))
        for problem in Checker(R, root).problems(root):
            failures += 1
            print(f"{library['name']}: {problem}")
    print(f"{len(libraries)} libraries, {marks} marks, {failures} not proved")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
