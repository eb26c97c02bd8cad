/*
 * An application-wide event filter records a dialog's focus widget at its first Show event, in
 * dynamic properties on the dialog itself so that the filter holds no per-form state, and sets the
 * focus from them at later ones.
 */
#include "common/platform/qt/pokaz_formy.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace plat {

namespace {

// Property names on the form: its first showing has passed, and the widget that had the focus.
constexpr const char* kPokazana = "drogiPokazana";
constexpr const char* kFokus = "drogiFokusStartowy";

class FiltrPokazu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* d = qobject_cast<QDialog*>(o);
            if (d && d->isWindow()) {
                if (!d->property(kPokazana).toBool()) {
                    d->setProperty(kPokazana, true);
                    // Null when the code chose no focus; a QPointer also turns null once its
                    // widget is deleted.
                    d->setProperty(kFokus, QVariant::fromValue(QPointer<QWidget>(d->focusWidget())));
                } else {
                    PoczatekKolejnegoPokazu(d);
                }
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

QWidget* PierwszyWKolejnosciFokusu(QWidget* okno)
{
    // The focus chain is a ring, so arriving back at okno ends the search.
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain()) {
        if (w->window() == okno && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(okno))
            return w;
    }
    return nullptr;
}

void PoczatekKolejnegoPokazu(QWidget* w)
{
    QPointer<QWidget> f = w->property(kFokus).value<QPointer<QWidget>>();
    // A noted widget since deleted, disabled, hidden or moved to another window gives way to the
    // first in tab order.
    const bool zywy = f && f->window() == w && f->isEnabled() && f->isVisibleTo(w);
    QWidget* cel = zywy ? f.data() : PierwszyWKolejnosciFokusu(w);
    if (cel)
        cel->setFocus(Qt::OtherFocusReason);
}

void ZainstalujPoczatekPokazuForm(QApplication& app)
{
    // The application, as parent, owns the filter and deletes it.
    app.installEventFilter(new FiltrPokazu(&app));
}

}  // namespace plat
