#pragma once

#include <QFrame>
#include <QString>

// A raised container with a centred caption; it clips its children.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget* parent, const QString& Caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
