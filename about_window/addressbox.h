#pragma once

#include <QLineEdit>

// The box with the author's address, as the layout draws it: read-only, flat, on the window's
// own colour. Its selection stays in sight when the focus moves on, as the layout asks, where a
// QLineEdit drops it; and it shows the address from its start then. A screen reader hears the
// address once as the box takes the focus (see addressbox.cpp), and whole
// (accessibility/accessibleaddressbox.cpp).
class AddressBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit AddressBox(const QString &address, QWidget *parent);

    // Widens the box, up to `widest` pixels, where the style keeps more room round a line edit's
    // text than the layout left (the adwaita-qt styles' padding): the address is read whole.
    void widenToShowAddress(int widest);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
