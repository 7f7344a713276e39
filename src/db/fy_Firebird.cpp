#include "fy_Firebird.h"

#include "texts/fy_ProgramTexts.h"

#include <ibase.h>

#include <vector>

namespace fyfb {

Firebird::IMaster *master()
{
    static Firebird::IMaster *const instance = Firebird::fb_get_master_interface();
    return instance;
}

Firebird::IUtil *util()
{
    static Firebird::IUtil *const instance = master()->getUtilInterface();
    return instance;
}

Status::Status()
    : m_status(master()->getStatus())
    , m_wrapper(m_status)
{
}

Status::~Status()
{
    m_status->dispose();
}

namespace {
long firstGdsCode(const ISC_STATUS *vector)
{
    // The vector is a list of (kind, value) pairs ending with isc_arg_end.
    for (const ISC_STATUS *p = vector; p && *p != isc_arg_end; p += 2) {
        if (p[0] == isc_arg_gds && p[1] != 0)
            return long(p[1]);
        if (p[0] == isc_arg_cstring)
            ++p; // length, pointer
    }
    return 0;
}

QString formatStatus(Firebird::IStatus *status)
{
    std::vector<char> buffer(4096);
    util()->formatStatus(buffer.data(), unsigned(buffer.size()), status);
    return QString::fromUtf8(buffer.data()).trimmed();
}
} // namespace

void raise(const Firebird::FbException &error)
{
    Firebird::IStatus *status = error.getStatus();
    const long code = firstGdsCode(status->getErrors());
    const int sqlCode = int(isc_sqlcode(status->getErrors()));
    const QString message = formatStatus(status);
    QString text = message;
    if (code == FbCode::LockConflict) {
        const QString lockText = GetProgramText(400);
        if (!lockText.isEmpty())
            text = lockText;
    }
    throw TfyDbError(text, message, code, sqlCode);
}

} // namespace fyfb
