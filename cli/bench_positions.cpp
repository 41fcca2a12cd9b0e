// The position sets of gorvane-cli bench, made by bench/make_solver_positions.py from the
// puzzles of lfz084/lfz084.github.io@b15820dbaf5a (puzzle/json/) and positions built from them.
// One position a line: set, question (vcf or solve), the answer that counts as solved, the game.

#include "cli/bench_positions.h"

namespace gorvane::cli {

// One raw string holds every set. It opens and closes with a newline, so splitting it on newlines
// gives an empty piece at each end. Fields are split by single spaces, and the squares in the
// shown lines run from a to o and from 1 to 15. Games are reused across sets: the no-vcf games
// come back, in the same order, as the vct set with the answer win, and each forced-block line is
// a vct or long-vct game with two more moves. The side to move follows from the count of moves and
// passes; the first line has 14, so Black is next.
const char* const kBenchPositions = R"(
vcf vcf win h8 h9 l8 j9 g7 l9 i7 j7 m7 j6 f6 k6 i6 e5
vcf vcf win g8 g9 h8 k9 j8 i8 i7 g7 g6 h7 h6 k7 j6 i6 g5 f4 i5 h4 k5 l4
vcf vcf win g9 f10 i9 h9 h8 j8 i7 g7 f6 h7 h6 j7
vcf vcf win l11 m12 h10 f10 j10 i10 k10 l10 m10 i9 g9 k9 j9 l9 n9 o8 h8 h7 l8 j7
vcf vcf win j12 f11 f10 i11 g10 j11 i10 e10 f9 h10 i9 j10 g8 j8 h8 e7 i8 i7
vcf vcf win h10 j10 l10 h9 i9 k9 h8 f8 k8 i8 g7 j8 h7 k7 j7 g6 f6 i6 h5 e5
vcf vcf win h8 h9 i8 g8 j8 g7 h7 l7 i7 i6 j7 j6 k7 k6 h6 g5 i5 h5
vcf vcf win f10 h10 j10 f9 h9 g9 e8 j9 g8 f8 h8 f7 i8 g7 h7 i7 g6 e6 i6 f6 f5 h6 i5 e4
vcf vcf win e13 g14 g13 f13 h13 b12 g12 c12 c11 h12 d11 f11 g11 h11 i11 d10 c10 h10 e10 i10 j10 k10 d9 e9 f9 i9 h9 f8 j9 g8 e8 i8 h8 k8 j8 d7 g7 f7 h7 i7 i6 j7 j6 k7 k6 h6
vcf vcf win f12 k13 j12 h12 e11 i12 f11 h11 g11 f10 i11 g10 h10 k10 i10 h9 j10 i9 e9 j9 g9 f8 k9 l8 h8 g7 i8 i7 j8 h6 f7 g5
vcf vcf win e13 g13 d12 c12 f11 g11 c10 e10 f10 c9 b9 e9 f9 f8 d8 h8
vcf vcf win g10 g11 h10 j10 i9 g9 h8 h9 i8 g8 j8 l8 j7 h7 g6 h6 i6 i5 j6 j5
vcf vcf win h10 i11 i10 k11 j10 k10 i9 h9 k9 k8 e8 f7 h8 i7 i8 j7 j8 k7 h7 g6 i6 j5
vcf vcf win g10 f11 h9 h10 j9 j10 h8 k9 j8 f8 g7 k8 h6 f7 f5 f6
vcf vcf win f13 e13 k12 h12 h11 g10 i11 k10 h8 j8 l8 n8 m8 d7 h7 i6 e6 e4 f5 j4 j5 l3 l4 m3
vcf vcf win k11 j12 h10 h11 i10 l11 k10 m11 l10 j10 n10 h9 l9 k9 h8 m9 i8 n8 m8 n7
vcf vcf win i11 k12 f9 i9 h9 e8 j9 g8 h8 j7 i8 g6 l8 h6 h7 l6
vcf vcf win l13 m14 k12 j13 l12 g11 j11 m11 k11 k10 l11 l10 f10 c9 g9 h9 k9 j9 d8 l9 h8 f8 i8 g8 k8 l8 f7 g7 j7 h7 e6 i7 f6 g6 h6 d5 i6 f5 g5 g4 e4 h4
vcf vcf win f13 h13 g11 g12 e10 h12 f10 i12 h10 f11 f9 h11 i9 g10 f8 i10 g8 g9 h8 e8 i8 j8 d7 g7 f7 h7 i7 f6 j7 h6 e6 i6 g6 j6 l6 k6 f5 d5 g5 e5 h5 j5 i5 d4 k5 f4 l5 g4 e4 j4 i4 k4 c3 l4 e3 d3 i3 f3 l3 g3 d2 h3 h2 j3 j2 i2
vcf vcf win g12 h12 g11 i10 i11 j10 f10 e9 h10 i9 g9 j9 k9 f8 l9 g8 h8 k8 j8 m8 g7 f7 i6 i7
vcf vcf win g12 g11 h12 i11 j10 f10 g9 h10 i9 i10 j9 e9 l9 k9 f8 g8 h8 j8 f7 k8 i7 m8 i6 g7
vcf vcf win f8 h9 h8 h7 j8 j6 f6 f5 i6 f4 j5 i4 e4 j4 g4 i3 h4 j3
vcf vcf win f13 c12 e12 f12 g12 l12 j12 f11 d11 h11 k11 c10 e10 g10 h10 k10 j10 g9 l10 h9 f9 k9 j9 m9 g8 f8 h8 i8 k8 j8 i7 h7 j7 l7 i6 h5
vcf vcf win g11 f12 h11 f10 e10 g9 g10 h9 h10 k9 f9 e8 d8 f8 g8 i8 h8 k8 j8 h7 i7 h6
vcf vcf win f11 e12 h8 k11 i8 k8 j8 j6 g7 l6 k7 f5 g6 g5
vcf vcf win e12 h13 g12 k13 i12 e11 j12 g11 d11 h11 i11 c10 d10 e10 f10 i10 h10 k10 j10 e9 d9 k9 g9 d8 i9 f8 j9 g8 h8 j8 f7 g7
vcf vcf win j9 i11 g8 h10 h8 j10 i7 f9 k7 g9 f6 k9 h6 k8 i6 e6 d5 e4
vcf vcf win h11 k11 j11 i10 h10 h9 j10 j9 h8 k8 j8 j7 g7 k7 i7 h6 k6 j6
vcf vcf win l14 m14 k13 n13 l13 m12 l12 j11 n12 l11 k11 m11 i10 l10 m10 h9 k9 j8 h8 l8
vcf vcf win f13 h14 i13 j14 j13 g13 k13 l13 h12 f12 g11 g12 i11 i12 k11 h11 f10 g10 h10 i10 j10 e9 h9 f9 e8 g9 h8 i9 k8 j9
vcf vcf win j10 i10 m9 j9 h8 g4 f6 j4 g5 k4 i5 h3 l4 i3
vcf vcf win d12 g12 k12 m10 g10 f9 h10 j9 d8 c7 h8 l7 d7 e5 d4 e4 f4 i4
vcf vcf win h13 h12 j13 i12 g12 h11 j11 h9 i10 i9 k10 k9 j9 j8 h8 k8 m8 l8 k7 i7 l7 n7 h6
vcf vcf win i10 h9 g9 i9 k9 j9 h8 g8 i8 j8 h7 i7 m7 j7 h6 k7 j6 l7 l6
vcf vcf win f11 i11 j11 g10 h10 i10 g9 h9 j9 f7 h8 g7 e7 h7 i6
vcf vcf win g10 h9 h10 i9 i10 i8 k9 j8 f8 g7 h8 j7 h7 h6 i6 i5 j6 j5 h5
vcf vcf win g10 j10 f9 g9 i9 h9 e8 f8 g8 i8 h8 j7 g7 g6 h7 i6 i7
vcf vcf win g11 f11 f10 h10 i10 j10 e9 g9 k9 i9 h8 f8 i8 j8 e7 i7 k7
vcf vcf win e10 e9 d9 f9 j9 g9 f8 e8 g8 i8 h8 e7 f7 h7 g7 i7 c6 d6 h6 e6 i6 f6 e5 g6 g5 c5 b4 f5 c4 h5 e4 d4 f4 h4 g4 d2 e3
vcf vcf win g11 f10 i11 h10 f9 j10 i9 e9 j9 g9 b8 g8 e8 c7 f8 e7 h8 h7 f7 d6 g7 g6 f6 e5 g5 f5 e4
vcf vcf win k12 j13 c11 l12 e11 n12 i11 j11 k11 o11 l11 d10 m11 h10 n11 l10 f10 c9 g10 e9 j10 f9 k10 g9 n10 j9 d9 k9 i9 l9 n9 m9 c8 e8 d8 i8 g8 j8 h8 l8 k8 d7 e7 g7 f7 k7 i7 c6 f6 d6 h6 e6 l6 j6 b5 c5 d5 e5 g5 h5 i5 e4 j5 f4 g4 h4 g3 g2 e2
vcf vcf win f13 f11 g11 f10 e10 h10 g10 e9 i10 f9 j10 i9 d9 j9 h9 c8 f8 d8 h8 g8 i8 d7 j8 h7 c7 i7 e7 j7 g7 d6 c6 f6 e6 g6 i6 f5 i5 g5 d4 h5 g4 e4 d3 f4 f3 i4 j3
vcf vcf win k12 l12 l11 i11 m11 k10 i9 n10 j9 k9 l9 n9 m9 j8 h8 h7 i8 m7 k6
vcf vcf win g10 i10 i9 h9 j9 i8 e8 j8 g8 f7 h8 j7 g7 g6 k7 i6 i5 h5 g4
vcf vcf win f11 h12 g11 e11 h11 j11 i11 h10 g10 f9 j10 g9 d9 i9 h9 e8 f8 i8 g8 j8 h8 l8 k8 f7 b7 j7 h7 c6 i7 g6 k7 k6 e6 d5 j6 f5 h5 g5 l5 i5 h4 e4 i4 g4 j4 l4 d3 i3 g3
vcf vcf win h12 f11 g10 j11 h10 f10 j10 i10 i9 g9 g8 h9 h8 j9 j8 f8 f7 k8 l7
vcf vcf win l11 h11 g10 m11 l10 i10 m10 k10 g9 i9 h9 k9 j9 i8 h8 k8 i7 n7 k7 l6 m7
vcf vcf win g10 i10 e9 j10 f9 g9 i9 h9 l9 j9 f8 e8 g8 h8 i8 k8 j8 j7 h7 i6 l7 k6 g6
vcf vcf win g10 i10 k10 g9 i9 h9 f8 j9 g8 e8 h8 i8 j8 f7 e7 i7 k7 i6 j4
vcf vcf win j10 l10 j9 h9 g8 h8 i8 j8 l8 k8 h7 g7 j7 k7 l7 m7 k6 h6 m6 j6 o6 l6 i5 n5 k5 n4 m5
vcf vcf win k13 k14 l13 j12 h12 k12 i12 l12 i11 j11 g10 k10 h10 l10 j10 i9 e9 k9 f9 e8 g9 h8 m9 f7 j8 i7 f6
vcf vcf win f12 f11 g11 h11 e10 i11 d9 c10 g9 f10 e8 f9 h8 i9 f7 g8 g7 e7 d6 h7 f6 j7 g6 l7 i6 e6 j6 h6 k6 e5 g5 h5 j5 i5 g4 k5 h4 f4 i4 k4 j4 g3 h3 g2 i2
vcf vcf win j12 i13 e11 i12 i11 k12 j11 m11 k11 f10 l11 k10 c10 c9 h10 d9 l10 f9 m10 g9 e9 i9 h9 l9 d8 b8 f8 e8 g8 i8 h8 k8 c7 f7 d7 h7 g7 e6 i7 h6 j7 i6 d6 k6 f6 g5 g6 d4 e5 f4 h4
vcf vcf win e13 e12 g12 f12 f11 h12 h11 i12 i11 g11 f10 e10 g10 i10 j10 g9 d9 e8 f9 i8 h9 f7 j9 h7 h8 i7 e7
vcf vcf win f14 g12 i13 k11 h12 l10 j12 g9 g10 k9 j10 l9 f9 f8 h9 g8 i9 k8 h8 f7 j8 i7 l8 g6 j7 k6 k7 j5 f5 m5 h5
vcf vcf win f14 i13 h12 g12 j12 k11 g10 j10 g9 l10 i9 f9 k9 h9 l9 g8 f8 h8 j8 k8 l8 i7 f7 k7 j7 g6 f5 k6 h5 m5 j5
vcf vcf win f12 g12 g11 f10 g10 i10 d9 e9 g9 f9 i9 h9 j9 d8 b8 e8 g8 f8 h8 i8 f7 j8 h7 e7 e6 g7 f6 d6 h6
vcf vcf win f12 e9 e11 f9 f11 h9 g10 e8 g9 g8 j9 h8 l9 k8 d8 c7 f8 i7 i8 j7 j8 j6 l8 k6 h7 l5 i5 i4 j5 j4 k5 h3 j3 i3 j2
vcf vcf win i12 j13 l12 k12 g11 f11 j11 h11 k11 l11 k10 f10 m10 g10 h9 j10 i9 l10 k9 f9 f8 g9 h8 l9 j8 g8 k8 i8 h7 g7 i7 j7 g6 k7 j6 h6 k6 i6 g5
vcf vcf win g9 h11 h9 h10 l9 i9 f8 j9 h8 g8 i8 g7 j8 i7 f7 h6 e6 f5 k6 j5 k4 g4 j2
vcf vcf win j14 k13 h13 l13 m13 i12 g12 h11 h12 i11 j12 l11 k12 m11 k11 j10 g10 m10 k10 h9 l10 k9 j9 l9 i8 h8 k8 j8 k6 l7 j5
vcf vcf win j10 i11 j9 h9 h8 k8 h7 g7 h6 i7 j6 c6 d5 f6 f5 g6 g5 h5 j5 i5 d4 e4 h4 g4 i4
vcf vcf win m12 g12 n12 i11 i10 f10 k10 h9 g8 j9 h8 l9 i8 j8 k8 l7 h7 m7 j7 f6 g6 j6 h6 f5 i6 h4 g3
vcf vcf win f13 g11 c12 e9 c9 g9 h8 i9 j8 c7 j5 g7 i4
vcf vcf win k14 c15 e13 f15 f12 i15 i12 l15 j12 b14 o12 m14 j11 a13 f9 b13 i9 g12 k9 a11 o9 e10 a8 k10 c8 a9 h8 b9 o8 m9 d7 k8 e7 b7 f7 f6 a6 h6 e6 l6 g6 c4 m6 e4 g5 g4 l4 k4 f3 b3 g3 h2 f2 i2 k2 m2 h1 e1 n1
vcf vcf win d15 l15 h15 a14 j15 b14 h14 c14 n14 g14 o14 j14 c13 m14 e13 b13 f13 i13 h13 o13 k13 a12 m13 g12 c12 l12 d12 b11 n12 f11 i11 f10 j11 m10 i10 a8 e9 d8 f9 i8 e8 j8 h8 m8 h7 o8 m7 a7 d6 b7 g6 e7 n6 k7 i5 k6 l4 m6 m4 e5 n4 f5 f3 b4 h3 d4 n3 f4 b2 o4 c2 e3 e2 d2 h2 i2 g1 l2 i1 a1 n1 d1 o1 f1
no-vcf vcf none j11 j10 i10 h9 k9 i9 h8 k8 i8 f7 j8 f6 g7 h6 k7 g5 h5 i5 j5 j4
no-vcf vcf none f12 f11 k12 k11 i11 i10 f9 g9 i9 j9 h8 g8 j8 h7 f7 i7 i5 f6
no-vcf vcf none g8 g9 h8 j9 i8 f8 k8 j8 e7 h7 f7 e6 i7 f6 g6 h5 i6 i5
no-vcf vcf none j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6
no-vcf vcf none i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4
no-vcf vcf none i11 h10 k10 j10 i9 g9 k9 h9 g8 j9 h8 f8 j8 i8 e7 k8 h7 g7 j7 g5
no-vcf vcf none g11 f10 d10 h10 g9 e9 j9 h9 f8 j8 h8 k8 i7 i5 h6 j5
no-vcf vcf none i10 i9 f8 j9 h8 f7 j8 j7 g5 i6 j4 f5
no-vcf vcf none g12 h12 h10 g11 i10 g9 f9 h9 f8 j8 h8 f7 h7 i6 i7 g5 f6
no-vcf vcf none j12 i11 g11 f10 g10 h10 k9 g9 f8 i9 h8
no-vcf vcf none g11 h10 i10 i9 h9 i8 j9 i6 h8 l6 i7
no-vcf vcf none f11 f12 i11 h12 g10 f10 i10 h10 g9 h9 i9 i8 g8 g7 h8
no-vcf vcf none g12 h11 i12 i10 j11 g9 h10 h9 f9 i9 k9 j9 h8 f8 g7 g8 h7 g6 f6 h6 k6 j6 h5
no-vcf vcf none f10 h9 f9 e8 i9 f8 h8 g8 j8 g7 e7 h7 f7 i7 d6 e6 h6 f6 f5
no-vcf vcf none j11 i10 g9 j10 j9 f9 g8 h9 h8 k8 j8 f7 g7 i7 h7 g6 j7 j6 k6
many-fours vcf none b14 a14 c14 h14 d14 a11 i14 h11 j14 a8 k14 h8 b11 a5 c11 h5 d11 a2 i11 h2 j11 - k11 - b8 - c8 - d8 - i8 - j8 - k8 - b5 - c5 - d5 - i5 - j5 - k5 - b2 - c2 - d2 - i2 - j2 - k2 -
many-fours vcf none o2 g15 o3 n15 o4 g12 o14 n12 o13 g9 o12 n9 b15 g6 c15 n6 d15 g3 i15 n3 j15 o1 k15 o15 b12 a15 c12 h15 d12 a12 i12 h12 j12 a9 k12 h9 b9 a6 c9 h6 d9 a3 i9 h3 j9 - k9 - b6 - c6 - d6 - i6 - j6 - k6 - b3 - c3 - d3 - i3 - j3 - k3 -
many-fours vcf none a14 b14 h14 c14 a11 d14 h11 i14 a8 j14 h8 k14 a5 b11 h5 c11 a2 d11 h2 i11 - j11 - k11 - b8 - c8 - d8 - i8 - j8 - k8 - b5 - c5 - d5 - i5 - j5 - k5 - b2 - c2 - d2 - i2 - j2 - k2 -
many-fours vcf none g15 o2 n15 o3 g12 o4 n12 o14 g9 o13 n9 o12 g6 b15 n6 c15 g3 d15 n3 i15 o1 j15 o15 k15 a15 b12 h15 c12 a12 d12 h12 i12 a9 j12 h9 k12 a6 b9 h6 c9 a3 d9 h3 i9 - j9 - k9 - b6 - c6 - d6 - i6 - j6 - k6 - b3 - c3 - d3 - i3 - j3 - k3 -
many-fours vcf none o2 o1 o3 o15 o4 a15 o14 h15 o13 a12 o12 h12 b15 a9 c15 h9 d15 a6 i15 h6 j15 a3 k15 h3 b12 - c12 - d12 - i12 - j12 - k12 - b9 - c9 - d9 - i9 - j9 - k9 - b6 - c6 - d6 - i6 - j6 - k6 - b3 - c3 - d3 - i3 - j3 - k3 -
vct solve win j11 j10 i10 h9 k9 i9 h8 k8 i8 f7 j8 f6 g7 h6 k7 g5 h5 i5 j5 j4
vct solve win f12 f11 k12 k11 i11 i10 f9 g9 i9 j9 h8 g8 j8 h7 f7 i7 i5 f6
vct solve win g8 g9 h8 j9 i8 f8 k8 j8 e7 h7 f7 e6 i7 f6 g6 h5 i6 i5
vct solve win j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6
vct solve win i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4
vct solve win i11 h10 k10 j10 i9 g9 k9 h9 g8 j9 h8 f8 j8 i8 e7 k8 h7 g7 j7 g5
vct solve win g11 f10 d10 h10 g9 e9 j9 h9 f8 j8 h8 k8 i7 i5 h6 j5
vct solve win i10 i9 f8 j9 h8 f7 j8 j7 g5 i6 j4 f5
vct solve win g12 h12 h10 g11 i10 g9 f9 h9 f8 j8 h8 f7 h7 i6 i7 g5 f6
vct solve win j12 i11 g11 f10 g10 h10 k9 g9 f8 i9 h8
vct solve win g11 h10 i10 i9 h9 i8 j9 i6 h8 l6 i7
vct solve win f11 f12 i11 h12 g10 f10 i10 h10 g9 h9 i9 i8 g8 g7 h8
vct solve win g12 h11 i12 i10 j11 g9 h10 h9 f9 i9 k9 j9 h8 f8 g7 g8 h7 g6 f6 h6 k6 j6 h5
vct solve win f10 h9 f9 e8 i9 f8 h8 g8 j8 g7 e7 h7 f7 i7 d6 e6 h6 f6 f5
vct solve win j11 i10 g9 j10 j9 f9 g8 h9 h8 k8 j8 f7 g7 i7 h7 g6 j7 j6 k6
long-vct solve win g9 f10 h8 j8 i7 g7 f6 h7 h6 j7
long-vct solve win j12 f11 f10 i11 g10 j11 i10 e10 f9 h10 i9 j10 h8 e7 i8 i7
long-vct solve win f10 h10 j10 f9 e8 j9 g8 f8 h8 f7 i8 g7 h7 i7 g6 e6 i6 f6 f5 h6 i5 e4
long-vct solve win f12 k13 j12 h12 f11 h11 g11 f10 i11 g10 h10 k10 i10 h9 j10 i9 e9 j9 g9 f8 k9 l8 h8 g7 i8 i7 j8 h6 f7 g5
long-vct solve win e13 g13 f11 g11 c10 e10 f10 c9 b9 e9 f9 f8 d8 h8
long-vct solve win g10 f11 h9 h10 j9 j10 h8 k9 j8 f8 g7 k8 f5 f6
long-vct solve win k11 j12 h10 h11 k10 m11 l10 j10 n10 h9 l9 k9 h8 m9 i8 n8 m8 n7
long-vct solve win l13 m14 k12 j13 j11 m11 k11 k10 l11 l10 f10 c9 g9 h9 k9 j9 d8 l9 h8 f8 i8 g8 k8 l8 f7 g7 j7 h7 e6 i7 f6 g6 h6 d5 i6 f5 g5 g4 e4 h4
long-vct solve win g12 h12 i11 j10 f10 e9 h10 i9 g9 j9 k9 f8 l9 g8 h8 k8 j8 m8 g7 f7 i6 i7
long-vct solve win g12 g11 h12 i11 j10 f10 i9 i10 j9 e9 l9 k9 f8 g8 h8 j8 f7 k8 i7 m8 i6 g7
long-vct solve win f8 h9 j8 j6 f6 f5 i6 f4 j5 i4 e4 j4 g4 i3 h4 j3
long-vct solve win f13 c12 g12 l12 j12 f11 d11 h11 k11 c10 e10 g10 h10 k10 j10 g9 l10 h9 f9 k9 j9 m9 g8 f8 h8 i8 k8 j8 i7 h7 j7 l7 i6 h5
long-vct solve win h11 f10 e10 g9 g10 h9 h10 k9 f9 e8 d8 f8 g8 i8 h8 k8 j8 h7 i7 h6
long-vct solve win f11 e12 i8 k8 j8 j6 g7 l6 k7 f5 g6 g5
long-vct solve win h11 k11 j11 i10 h10 h9 j10 j9 h8 k8 g7 k7 i7 h6 k6 j6
long-vct solve win k13 n13 l13 m12 l12 j11 n12 l11 k11 m11 i10 l10 m10 h9 k9 j8 h8 l8
long-vct solve win j10 i10 h8 g4 f6 j4 g5 k4 i5 h3 l4 i3
long-vct solve win d12 g12 k12 m10 h10 j9 d8 c7 h8 l7 d7 e5 d4 e4 f4 i4
long-vct solve win g11 f10 i11 h10 f9 e9 j9 g9 b8 g8 e8 c7 f8 e7 h8 h7 f7 d6 g7 g6 f6 e5 g5 f5 e4
long-vct solve win k12 l12 l11 i11 m11 k10 i9 n10 j9 k9 l9 j8 h8 h7 i8 m7 k6
long-vct solve win g10 j10 f9 g9 i9 h9 l9 j9 f8 e8 g8 h8 i8 k8 j8 j7 h7 i6 l7 k6 g6
long-vct solve win f12 f11 g11 h11 e10 c10 g9 f10 e8 f9 h8 i9 f7 g8 g7 e7 d6 h7 f6 j7 g6 l7 i6 e6 j6 h6 k6 e5 g5 h5 j5 i5 g4 k5 h4 f4 i4 k4 j4 g3 h3 g2 i2
long-vct solve win j12 i13 e11 i12 i11 k12 j11 m11 k11 f10 l11 k10 c10 c9 h10 d9 l10 f9 m10 g9 e9 i9 h9 l9 d8 b8 f8 e8 g8 i8 h8 k8 c7 h7 g7 e6 i7 h6 j7 i6 d6 k6 f6 g5 g6 d4 e5 f4 h4
long-vct solve win e13 e12 g12 f12 f11 h12 h11 i12 i11 g11 f10 e10 g10 g9 d9 e8 f9 i8 h9 f7 j9 h7 h8 i7 e7
long-vct solve win f14 i13 h12 g12 j12 k11 g10 j10 g9 l10 i9 f9 k9 g8 f8 h8 j8 k8 l8 i7 f7 k7 j7 g6 f5 k6 h5 m5 j5
long-vct solve win f12 g12 g11 f10 g10 i10 d9 e9 g9 f9 i9 h9 j9 e8 g8 f8 h8 i8 f7 j8 h7 e7 e6 g7 f6 d6 h6
long-vct solve win i12 j13 l12 k12 g11 h11 k11 l11 k10 f10 m10 g10 h9 j10 i9 l10 k9 f9 f8 g9 h8 l9 j8 g8 k8 i8 h7 g7 i7 j7 g6 k7 j6 h6 k6 i6 g5
long-vct solve win g9 h11 h9 i9 f8 j9 h8 g8 i8 g7 j8 i7 f7 h6 e6 f5 k6 j5 k4 g4 j2
long-vct solve win j14 l13 m13 i12 g12 h11 h12 i11 j12 l11 k12 m11 k11 j10 g10 m10 k10 h9 l10 k9 j9 l9 i8 h8 k8 j8 k6 l7 j5
long-vct solve win j10 i11 j9 h9 h8 k8 h7 g7 h6 i7 j6 f6 f5 g6 g5 h5 j5 i5 d4 e4 h4 g4 i4
long-vct solve win f13 g11 c12 g9 h8 i9 j8 c7 j5 g7 i4
forced-block solve win j11 j10 i10 h9 k9 i9 h8 k8 i8 f7 j8 f6 g7 h6 k7 g5 h5 i5 j5 j4 h7 l2
forced-block solve win j11 j10 i10 h9 k9 i9 h8 k8 i8 f7 j8 f6 g7 h6 k7 g5 h5 i5 j5 j4 h7 k3
forced-block solve win j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6 l7 e9
forced-block solve win j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6 l7 f9
forced-block solve win i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4 i8 k3
forced-block solve win i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4 i8 j4
forced-block solve win f11 f12 i11 h12 g10 f10 i10 h10 g9 h9 i9 i8 g8 g7 h8 g11 i13
forced-block solve win g12 h11 i12 i10 j11 g9 h10 h9 f9 i9 k9 j9 h8 f8 g7 g8 h7 g6 f6 h6 k6 j6 h5 i7 d4
forced-block solve win g12 h11 i12 i10 j11 g9 h10 h9 f9 i9 k9 j9 h8 f8 g7 g8 h7 g6 f6 h6 k6 j6 h5 i7 e5
forced-block solve win j11 i10 g9 j10 j9 f9 g8 h9 h8 k8 j8 f7 g7 i7 h7 g6 j7 j6 k6 g10 f8
forced-block solve win j11 i10 g9 j10 j9 f9 g8 h9 h8 k8 j8 f7 g7 i7 h7 g6 j7 j6 k6 g10 i8
forced-block solve win j12 f11 f10 i11 g10 j11 i10 e10 f9 h10 i9 j10 h8 e7 i8 i7 g9 g11
forced-block solve win j12 f11 f10 i11 g10 j11 i10 e10 f9 h10 i9 j10 h8 e7 i8 i7 g9 h11
forced-block solve win f12 k13 j12 h12 f11 h11 g11 f10 i11 g10 h10 k10 i10 h9 j10 i9 e9 j9 g9 f8 k9 l8 h8 g7 i8 i7 j8 h6 f7 g5 e11 e3
forced-block solve win f12 k13 j12 h12 f11 h11 g11 f10 i11 g10 h10 k10 i10 h9 j10 i9 e9 j9 g9 f8 k9 l8 h8 g7 i8 i7 j8 h6 f7 g5 e11 f4
forced-block solve win l13 m14 k12 j13 j11 m11 k11 k10 l11 l10 f10 c9 g9 h9 k9 j9 d8 l9 h8 f8 i8 g8 k8 l8 f7 g7 j7 h7 e6 i7 f6 g6 h6 d5 i6 f5 g5 g4 e4 h4 e9 l6
forced-block solve win l13 m14 k12 j13 j11 m11 k11 k10 l11 l10 f10 c9 g9 h9 k9 j9 d8 l9 h8 f8 i8 g8 k8 l8 f7 g7 j7 h7 e6 i7 f6 g6 h6 d5 i6 f5 g5 g4 e4 h4 e9 l7
forced-block solve win h11 f10 e10 g9 g10 h9 h10 k9 f9 e8 d8 f8 g8 i8 h8 k8 j8 h7 i7 h6 g11 i9
forced-block solve win g10 j10 f9 g9 i9 h9 l9 j9 f8 e8 g8 h8 i8 k8 j8 j7 h7 i6 l7 k6 g6 f10 e4
forced-block solve win g10 j10 f9 g9 i9 h9 l9 j9 f8 e8 g8 h8 i8 k8 j8 j7 h7 i6 l7 k6 g6 f10 f5
forced-block solve win f12 g12 g11 f10 g10 i10 d9 e9 g9 f9 i9 h9 j9 e8 g8 f8 h8 i8 f7 j8 h7 e7 e6 g7 f6 d6 h6 b8 c4
forced-block solve win f12 g12 g11 f10 g10 i10 d9 e9 g9 f9 i9 h9 j9 e8 g8 f8 h8 i8 f7 j8 h7 e7 e6 g7 f6 d6 h6 b8 h4
forced-block solve win i12 j13 l12 k12 g11 h11 k11 l11 k10 f10 m10 g10 h9 j10 i9 l10 k9 f9 f8 g9 h8 l9 j8 g8 k8 i8 h7 g7 i7 j7 g6 k7 j6 h6 k6 i6 g5 e10 l4
forced-block solve win i12 j13 l12 k12 g11 h11 k11 l11 k10 f10 m10 g10 h9 j10 i9 l10 k9 f9 f8 g9 h8 l9 j8 g8 k8 i8 h7 g7 i7 j7 g6 k7 j6 h6 k6 i6 g5 e10 k5
forbidden solve win h13 h12 j13 i12 g12 h11 j11 h9 i10 i9 k10 k9 j9 j8 h8 k8 m8 l8 k7 i7 l7 n7 h6
forbidden solve win i10 h9 g9 i9 k9 j9 h8 g8 i8 j8 h7 i7 m7 j7 h6 k7 j6 l7 l6
forbidden solve win f11 i11 j11 g10 h10 i10 g9 h9 j9 f7 h8 g7 e7 h7 i6
forbidden solve win g10 h9 h10 i9 i10 i8 k9 j8 f8 g7 h8 j7 h7 h6 i6 i5 j6 j5 h5
forbidden solve win g10 j10 f9 g9 i9 h9 e8 f8 g8 i8 h8 j7 g7 g6 h7 i6 i7
forbidden solve win g11 f11 f10 h10 i10 j10 e9 g9 k9 i9 h8 f8 i8 j8 e7 i7 k7
forbidden solve win g11 f10 i11 h10 f9 j10 i9 e9 j9 g9 b8 g8 e8 c7 f8 e7 h8 h7 f7 d6 g7 g6 f6 e5 g5 f5 e4
forbidden solve win f13 f11 g11 f10 e10 h10 g10 e9 i10 f9 j10 i9 d9 j9 h9 c8 f8 d8 h8 g8 i8 d7 j8 h7 c7 i7 e7 j7 g7 d6 c6 f6 e6 g6 i6 f5 i5 g5 d4 h5 g4 e4 d3 f4 f3 i4 j3
forbidden solve win k12 l12 l11 i11 m11 k10 i9 n10 j9 k9 l9 n9 m9 j8 h8 h7 i8 m7 k6
forbidden solve win h12 f11 g10 j11 h10 f10 j10 i10 i9 g9 g8 h9 h8 j9 j8 f8 f7 k8 l7
forbidden solve win l11 h11 g10 m11 l10 i10 m10 k10 g9 i9 h9 k9 j9 i8 h8 k8 i7 n7 k7 l6 m7
forbidden solve win g10 i10 e9 j10 f9 g9 i9 h9 l9 j9 f8 e8 g8 h8 i8 k8 j8 j7 h7 i6 l7 k6 g6
forbidden solve win g10 i10 k10 g9 i9 h9 f8 j9 g8 e8 h8 i8 j8 f7 e7 i7 k7 i6 j4
forbidden solve win j10 l10 j9 h9 g8 h8 i8 j8 l8 k8 h7 g7 j7 k7 l7 m7 k6 h6 m6 j6 o6 l6 i5 n5 k5 n4 m5
forbidden solve win k13 k14 l13 j12 h12 k12 i12 l12 i11 j11 g10 k10 h10 l10 j10 i9 e9 k9 f9 e8 g9 h8 m9 f7 j8 i7 f6
forbidden solve win j12 i13 e11 i12 i11 k12 j11 m11 k11 f10 l11 k10 c10 c9 h10 d9 l10 f9 m10 g9 e9 i9 h9 l9 d8 b8 f8 e8 g8 i8 h8 k8 c7 f7 d7 h7 g7 e6 i7 h6 j7 i6 d6 k6 f6 g5 g6 d4 e5 f4 h4
forbidden solve win f14 g12 i13 k11 h12 l10 j12 g9 g10 k9 j10 l9 f9 f8 h9 g8 i9 k8 h8 f7 j8 i7 l8 g6 j7 k6 k7 j5 f5 m5 h5
forbidden solve win f14 i13 h12 g12 j12 k11 g10 j10 g9 l10 i9 f9 k9 h9 l9 g8 f8 h8 j8 k8 l8 i7 f7 k7 j7 g6 f5 k6 h5 m5 j5
forbidden solve win f12 e9 e11 f9 f11 h9 g10 e8 g9 g8 j9 h8 l9 k8 d8 c7 f8 i7 i8 j7 j8 j6 l8 k6 h7 l5 i5 i4 j5 j4 k5 h3 j3 i3 j2
forbidden solve win g9 h11 h9 h10 l9 i9 f8 j9 h8 g8 i8 g7 j8 i7 f7 h6 e6 f5 k6 j5 k4 g4 j2
forbidden solve win j14 k13 h13 l13 m13 i12 g12 h11 h12 i11 j12 l11 k12 m11 k11 j10 g10 m10 k10 h9 l10 k9 j9 l9 i8 h8 k8 j8 k6 l7 j5
forbidden solve win j10 i11 j9 h9 h8 k8 h7 g7 h6 i7 j6 c6 d5 f6 f5 g6 g5 h5 j5 i5 d4 e4 h4 g4 i4
forbidden solve win m12 g12 n12 i11 i10 f10 k10 h9 g8 j9 h8 l9 i8 j8 k8 l7 h7 m7 j7 f6 g6 j6 h6 f5 i6 h4 g3
forbidden solve win f13 g11 c12 e9 c9 g9 h8 i9 j8 c7 j5 g7 i4
forbidden solve win k14 c15 e13 f15 f12 i15 i12 l15 j12 b14 o12 m14 j11 a13 f9 b13 i9 g12 k9 a11 o9 e10 a8 k10 c8 a9 h8 b9 o8 m9 d7 k8 e7 b7 f7 f6 a6 h6 e6 l6 g6 c4 m6 e4 g5 g4 l4 k4 f3 b3 g3 h2 f2 i2 k2 m2 h1 e1 n1
pruned-wins solve win f12 k13 j12 h12 f11 h11 g11 f10 i11 g10 h10 k10 i10 h9 j10 i9 e9 j9 g9 f8 k9 l8 h8 g7 i8 i7 f7 g5
pruned-wins solve win d12 c12 f11 g11 c10 e10 f10 c9 b9 e9 f9 f8 d8 h8
pruned-wins solve win k11 j12 h10 h11 l10 j10 n10 h9 l9 k9 h8 m9 i8 n8 m8 n7
pruned-wins solve win g12 h12 i11 j10 f10 e9 h10 i9 k9 f8 l9 g8 h8 k8 j8 m8 g7 f7 i6 i7
pruned-wins solve win g12 g11 h12 i11 j10 f10 i9 i10 j9 e9 l9 k9 h8 j8 f7 k8 i7 m8 i6 g7
pruned-wins solve win e10 e9 d9 f9 j9 g9 f8 i8 h8 e7 f7 h7 g7 i7 c6 d6 h6 e6 i6 f6 e5 g6 g5 c5 b4 f5 c4 h5 e4 d4 f4 h4 g4 d2 e3
pruned-wins solve win k12 j13 c11 n12 i11 j11 k11 o11 l11 d10 m11 h10 n11 c9 g10 e9 j10 f9 k10 g9 n10 j9 d9 k9 i9 l9 n9 m9 c8 e8 d8 i8 g8 j8 h8 l8 k8 d7 e7 g7 f7 k7 i7 c6 f6 d6 h6 e6 l6 j6 b5 c5 d5 e5 g5 h5 i5 e4 j5 f4 g4 h4 g3 g2 e2
pruned-wins solve win f11 h12 g11 e11 h11 j11 i11 h10 g10 f9 j10 g9 d9 e8 f8 i8 g8 j8 h8 l8 k8 j7 h7 c6 i7 g6 k7 k6 e6 d5 j6 f5 h5 g5 l5 i5 h4 e4 i4 g4 j4 l4 d3 i3 g3
pruned-wins solve win f12 f11 g11 h11 e10 i11 d9 c10 g9 f10 e8 f9 h8 i9 f7 g8 g7 e7 d6 h7 f6 j7 g6 l7 i6 e6 j6 h6 k6 e5 g5 h5 j5 i5 g4 f4 i4 k4 j4 g2 i2
pruned-wins solve win j12 i13 e11 k12 j11 m11 k11 f10 l11 c9 h10 d9 l10 f9 m10 g9 e9 i9 h9 l9 d8 b8 f8 e8 g8 i8 h8 k8 c7 f7 d7 h7 g7 e6 i7 h6 j7 i6 d6 k6 f6 g5 g6 d4 e5 f4 h4
pruned-wins solve win e13 e12 g12 f12 f11 h12 h11 i12 i11 g11 f10 e10 g10 e8 f9 i8 h9 f7 j9 h7 h8 i7 e7
pruned-wins solve win f12 g12 g11 f10 g10 i10 d9 e9 g9 f9 i9 h9 j9 d8 b8 e8 g8 i8 f7 j8 h7 e7 e6 g7 f6 d6 h6
pruned-wins solve win f12 e9 e11 f9 f11 h9 g10 e8 g9 k8 d8 c7 f8 i7 i8 j7 j8 j6 l8 k6 h7 l5 i5 i4 j5 j4 k5 h3 j3 i3 j2
pruned-wins solve win j14 k13 h13 l13 m13 i12 g12 i11 j12 l11 k12 m11 k11 m10 k10 h9 l10 k9 j9 l9 i8 h8 k8 j8 k6 l7 j5
pruned-wins solve win j10 i11 j9 h9 h8 k8 h7 g7 h6 i7 j6 g6 g5 h5 j5 i5 d4 e4 h4 g4 i4
pruned-wins solve win m12 g12 n12 i11 i10 h9 g8 j9 h8 l9 i8 j8 k8 l7 h7 m7 j7 f6 g6 j6 h6 f5 i6
)";

}  // namespace gorvane::cli
