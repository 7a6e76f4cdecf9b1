#include "window_accessible.h"

#include "form11.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *DialogRoleFactory(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm11 *>(object))
        return new QAccessibleWidget(form, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void PublishWindowAsDialog()
{
    static const bool installed = [] {
        QAccessible::installFactory(DialogRoleFactory);
        return true;
    }();
    (void)installed;
}
