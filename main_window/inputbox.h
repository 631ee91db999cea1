#pragma once

#include <QPlainTextEdit>

// The main window's input box: a plain text box whose lines wrap anywhere, and that takes a
// paste or a drop only when it brings text.
class InputBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit InputBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void fitWrapToText();
    void paintFrameOnDevicePixels();
};
