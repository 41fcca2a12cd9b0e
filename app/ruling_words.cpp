#include "app/ruling_words.h"

#include <QCoreApplication>

namespace gorvane::app {
namespace {

constexpr const char* kContext = "Ruling";

std::string tr(const char* text) { return QCoreApplication::translate(kContext, text).toStdString(); }

template <std::size_t N>
std::array<std::string, N> tr(const std::array<const char*, N>& texts) {
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = tr(texts[i]);
  return out;
}

}  // namespace

RulingWords ruling_words() {
  RulingWords w;
  w.verdicts = tr(std::array{QT_TRANSLATE_NOOP("Ruling", "不是禁手"), QT_TRANSLATE_NOOP("Ruling", "已有棋子"),
                             QT_TRANSLATE_NOOP("Ruling", "不是禁手：成五"), QT_TRANSLATE_NOOP("Ruling", "禁手：长连"),
                             QT_TRANSLATE_NOOP("Ruling", "禁手：同一条线上的四四"),
                             QT_TRANSLATE_NOOP("Ruling", "禁手：四四"),
                             QT_TRANSLATE_NOOP("Ruling", "禁手：三三（%1个真活三）")});
  w.rulings = tr(std::array{QT_TRANSLATE_NOOP("Ruling", "可下"), QT_TRANSLATE_NOOP("Ruling", "有子"),
                            QT_TRANSLATE_NOOP("Ruling", "成五"), QT_TRANSLATE_NOOP("Ruling", "长连"),
                            QT_TRANSLATE_NOOP("Ruling", "同一条线上的四四"), QT_TRANSLATE_NOOP("Ruling", "四四"),
                            QT_TRANSLATE_NOOP("Ruling", "三三")});
  w.shapes = tr(std::array{QT_TRANSLATE_NOOP("Ruling", "活三"), QT_TRANSLATE_NOOP("Ruling", "冲四"),
                           QT_TRANSLATE_NOOP("Ruling", "活四"), QT_TRANSLATE_NOOP("Ruling", "一线四四"),
                           QT_TRANSLATE_NOOP("Ruling", "五连"), QT_TRANSLATE_NOOP("Ruling", "长连")});
  w.directions = tr(std::array{QT_TRANSLATE_NOOP("Ruling", "横线"), QT_TRANSLATE_NOOP("Ruling", "斜线（／）"),
                               QT_TRANSLATE_NOOP("Ruling", "竖线"), QT_TRANSLATE_NOOP("Ruling", "斜线（＼）")});
  w.real_three = tr(QT_TRANSLATE_NOOP("Ruling", "真活三：%1"));
  w.false_three = tr(QT_TRANSLATE_NOOP("Ruling", "假活三：%1"));
  w.no_straight_four = tr(QT_TRANSLATE_NOOP("Ruling", "没有能成活四的点"));
  w.point_allowed = tr(QT_TRANSLATE_NOOP("Ruling", "%1可成活四"));
  w.point_forbidden = tr(QT_TRANSLATE_NOOP("Ruling", "%1是禁手（%2）"));
  w.point_five = tr(QT_TRANSLATE_NOOP("Ruling", "%1会成五"));
  w.four = tr(QT_TRANSLATE_NOOP("Ruling", "%1成五"));
  w.four_four = tr(QT_TRANSLATE_NOOP("Ruling", "%1两处成五，同在一线"));
  w.five = tr(QT_TRANSLATE_NOOP("Ruling", "不是禁手：成五"));
  w.overline = tr(QT_TRANSLATE_NOOP("Ruling", "六子或更多连成一线"));
  w.and_ = tr(QT_TRANSLATE_NOOP("Ruling", "，"));
  w.or_ = tr(QT_TRANSLATE_NOOP("Ruling", "或"));
  w.list_comma = tr(QT_TRANSLATE_NOOP("Ruling", "、"));
  w.line_entry = tr(QT_TRANSLATE_NOOP("Ruling", "%1%2（%3）：%4"));
  w.square_entry = tr(QT_TRANSLATE_NOOP("Ruling", "%1：%2"));
  w.capital_squares = true;
  return w;
}

}  // namespace gorvane::app
