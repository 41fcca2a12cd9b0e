/*
 * Builds the ruling texts in the interface language from fixed source texts. QT_TRANSLATE_NOOP
 * only marks each text for the translation tools and leaves it as it is; translated then looks it
 * up at run time under the "Ruling" context. Each array keeps its order, so an entry's position in
 * the result matches its position in the source list. The %1-style placeholders pass through
 * translation unchanged and are filled in later by whoever formats the ruling.
 */
#include "app/ruling_words.h"

#include <QCoreApplication>

namespace gorvane::app {
namespace {

// Must equal the context in every QT_TRANSLATE_NOOP below, or the lookup finds nothing and the
// source text is returned.
constexpr const char* kContext = "Ruling";

// QCoreApplication::translate returns the source text when no installed translator has the entry.
std::string translated(const char* text) { return QCoreApplication::translate(kContext, text).toStdString(); }

template <std::size_t N>
std::array<std::string, N> translated(const std::array<const char*, N>& texts) {
  // N comes from the argument array: the seven verdict texts give seven strings, in the same
  // order.
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = translated(texts[i]);
  return out;
}

}  // namespace

RulingWords ruling_words() {
  RulingWords w;
  // The std::array's size is deduced from the number of texts listed.
  w.verdicts = translated(
      std::array{QT_TRANSLATE_NOOP("Ruling", "不是禁手"), QT_TRANSLATE_NOOP("Ruling", "已有棋子"),
                 QT_TRANSLATE_NOOP("Ruling", "不是禁手：成五"), QT_TRANSLATE_NOOP("Ruling", "禁手：长连"),
                 QT_TRANSLATE_NOOP("Ruling", "禁手：同一条线上的四四"), QT_TRANSLATE_NOOP("Ruling", "禁手：四四"),
                 QT_TRANSLATE_NOOP("Ruling", "禁手：三三（%1个真活三）")});
  w.rulings = translated(std::array{QT_TRANSLATE_NOOP("Ruling", "可下"), QT_TRANSLATE_NOOP("Ruling", "有子"),
                                    QT_TRANSLATE_NOOP("Ruling", "成五"), QT_TRANSLATE_NOOP("Ruling", "长连"),
                                    QT_TRANSLATE_NOOP("Ruling", "同一条线上的四四"),
                                    QT_TRANSLATE_NOOP("Ruling", "四四"), QT_TRANSLATE_NOOP("Ruling", "三三")});
  w.shapes = translated(std::array{QT_TRANSLATE_NOOP("Ruling", "活三"), QT_TRANSLATE_NOOP("Ruling", "冲四"),
                                   QT_TRANSLATE_NOOP("Ruling", "活四"), QT_TRANSLATE_NOOP("Ruling", "一线四四"),
                                   QT_TRANSLATE_NOOP("Ruling", "五连"), QT_TRANSLATE_NOOP("Ruling", "长连")});
  w.directions = translated(std::array{QT_TRANSLATE_NOOP("Ruling", "横线"), QT_TRANSLATE_NOOP("Ruling", "斜线（／）"),
                                       QT_TRANSLATE_NOOP("Ruling", "竖线"), QT_TRANSLATE_NOOP("Ruling", "斜线（＼）")});
  w.real_three = translated(QT_TRANSLATE_NOOP("Ruling", "真活三：%1"));
  w.false_three = translated(QT_TRANSLATE_NOOP("Ruling", "假活三：%1"));
  w.no_straight_four = translated(QT_TRANSLATE_NOOP("Ruling", "没有能成活四的点"));
  w.point_allowed = translated(QT_TRANSLATE_NOOP("Ruling", "%1可成活四"));
  w.point_forbidden = translated(QT_TRANSLATE_NOOP("Ruling", "%1是禁手（%2）"));
  w.point_five = translated(QT_TRANSLATE_NOOP("Ruling", "%1会成五"));
  w.four = translated(QT_TRANSLATE_NOOP("Ruling", "%1成五"));
  w.four_four = translated(QT_TRANSLATE_NOOP("Ruling", "%1两处成五，同在一线"));
  w.five = translated(QT_TRANSLATE_NOOP("Ruling", "不是禁手：成五"));
  w.overline = translated(QT_TRANSLATE_NOOP("Ruling", "六子或更多连成一线"));
  w.and_ = translated(QT_TRANSLATE_NOOP("Ruling", "，"));
  w.or_ = translated(QT_TRANSLATE_NOOP("Ruling", "或"));
  w.list_comma = translated(QT_TRANSLATE_NOOP("Ruling", "、"));
  // Four placeholders, filled in order by the caller's formatting.
  w.line_entry = translated(QT_TRANSLATE_NOOP("Ruling", "%1%2（%3）：%4"));
  w.square_entry = translated(QT_TRANSLATE_NOOP("Ruling", "%1：%2"));
  w.capital_squares = true;
  return w;
}

}  // namespace gorvane::app
