// Turns the program's icon into the PNG that the icon theme installs.
#include "plompwissel.xpm"

#include <QImage>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    return QImage(plompwissel_xpm).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
