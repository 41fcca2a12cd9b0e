"""A small opening library for the automation tests, written as .lib bytes.
As a program: opening_library.py OUT.lib writes it."""
import sys

HEADER = b"\xffRenLib\xff\x03\x00" + b"\xff" * 10
LEAF, SIBLING, EXTENSION = 0x40, 0x80, 0x01

# Games from the empty board, Black first; they share their openings, and in
# some Black has a win the solver finds quickly.
GAMES = [
    "h8 i9 i8 j9 g8 f8",
    "h8 i9 i8 j9 g8 h9",
    "h8 i9 i8 j9 j8",
    "h8 i9 j10 h10 j8",
    "h8 g9 i8 j8 i9 h10",
    "h8 g9 i8 j8 i9 i10",
    "h8 i7 i9 g7 h9 h7",
    "h8 h9 i8 i9 j8 j9",
]


def square_byte(name):
    """The file's byte of a square: (row from the top) * 16 + column, less 16."""
    column = ord(name[0]) - ord("a") + 1
    row = 16 - int(name[1:])
    return row * 16 + column - 16


def tree_of(games):
    root = {}
    for game in games:
        node = root
        for move in game.split():
            node = node.setdefault(move, {})
    return root


def node_bytes(move, children, sibling_follows):
    info = (SIBLING if sibling_follows else 0) | (0 if children else LEAF)
    out = bytes([square_byte(move), info])
    moves = list(children)
    for i, child in enumerate(moves):
        out += node_bytes(child, children[child], i + 1 < len(moves))
    return out


def library_bytes(games=GAMES):
    root = tree_of(games)
    moves = list(root)
    return HEADER + b"".join(node_bytes(m, root[m], i + 1 < len(moves)) for i, m in enumerate(moves))


def write_library(path, games=GAMES):
    with open(path, "wb") as f:
        f.write(library_bytes(games))


if __name__ == "__main__":
    write_library(sys.argv[1])
