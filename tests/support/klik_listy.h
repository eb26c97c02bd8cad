#pragma once
// A user at a list box, for the window tests: a click of the mouse on an entry goes where Qt
// sends it (the list's viewport), so the list's own selection and current item follow.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <string>

namespace drogi_test {

// Press and release of the left button in the middle of the list's entry of that text.
inline void KliknijWLiscie(QListWidget* l, const std::string& tekst) {
  const auto e = l->findItems(QString::fromStdString(tekst), Qt::MatchExactly);
  ASSERT_FALSE(e.isEmpty()) << tekst;
  const QPoint p = l->visualItemRect(e.front()).center();
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent m(t, QPointF(p), l->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &m);
  }
}

}  // namespace drogi_test
