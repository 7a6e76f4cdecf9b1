#include "form11.h"
#include "window_icon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramIcon();
    TForm11 Form11;
    Form11.show();
    return app.exec();
}
