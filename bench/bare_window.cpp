// The yardstick for start-up: a bare Qt 6 window of the same size with one
// captioned button, so that it loads the fonts as hsv does.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.setGeometry(43, 229, 751, 411);
    QPushButton button("Draw", &window);
    button.setGeometry(592, 312, 137, 57);
    window.show();
    return QApplication::exec();
}
