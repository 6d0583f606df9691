// The yardsticks for plompwissel's start-up and memory: a bare Qt Widgets
// window of the same size and kind with nothing in it (bare_window), and the
// same with one line of text (bare_label_window), which shows what drawing
// any text at all costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(461, 215);
#ifdef WITH_LABEL
    QLabel label(QStringLiteral("aantal kikkers/soort"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    label.setFont(font);
    label.move(24, 16);
#endif
    window.show();
    return QApplication::exec();
}
