// Writing the return file and the close prompt.
#include "Form_Return.h"

int Form_Return::writeReturnFile(CString &path, bool backupAllowed)
{
    Q_UNUSED(path)
    Q_UNUSED(backupAllowed)
    notAvailable(tr("Saving the return"));
    return 0;
}

int Form_Return::saveFile(bool backupAllowed)
{
    CString path;
    return writeReturnFile(path, backupAllowed);
}

bool Form_Return::confirmClose(CString &path)
{
    Q_UNUSED(path)
    notAvailable(tr("Closing the return"));
    return false;
}
