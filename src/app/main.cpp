#include "form11.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm11 Form11;
    Form11.show();
    return app.exec();
}
