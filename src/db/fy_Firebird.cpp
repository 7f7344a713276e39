#include "fy_Firebird.h"

#include "texts/fy_ProgramTexts.h"

#include <algorithm>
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
constexpr long kDeadlock = 335544336;
constexpr long kUpdateConflict = 335544451;

std::vector<long> gdsCodes(const ISC_STATUS *vector)
{
    // The vector is a list of (kind, value) pairs ending with isc_arg_end; a counted string has
    // two values.
    std::vector<long> codes;
    for (const ISC_STATUS *p = vector; p && *p != isc_arg_end; p += 2) {
        if (p[0] == isc_arg_gds && p[1] != 0)
            codes.push_back(long(p[1]));
        if (p[0] == isc_arg_cstring)
            ++p;
    }
    return codes;
}

/// A write that meets a row another transaction holds. The engine reports it as a lock conflict
/// or, for an update of a row version in use, as a deadlock with an update conflict; on a nowait
/// transaction both mean the same to the user.
bool isLockConflict(const std::vector<long> &codes)
{
    auto has = [&](long code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    return has(FbCode::LockConflict)
           || (!codes.empty() && codes.front() == kDeadlock && has(kUpdateConflict));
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
    const std::vector<long> codes = gdsCodes(status->getErrors());
    const bool lockConflict = isLockConflict(codes);
    const long code = lockConflict ? FbCode::LockConflict : codes.empty() ? 0 : codes.front();
    const int sqlCode = int(isc_sqlcode(status->getErrors()));
    const QString message = formatStatus(status);
    QString text = message;
    if (lockConflict) {
        const QString lockText = GetProgramText(400);
        if (!lockText.isEmpty())
            text = lockText;
    }
    throw TfyDbError(text, message, code, sqlCode);
}

} // namespace fyfb
