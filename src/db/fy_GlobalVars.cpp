/*
 * Keeps the process-wide registry of named integer values. TzGlobalVarNames owns TGlobalVar
 * objects in a vector and finds them by a linear scan that ignores case. Names stay unique only
 * because Add first removes any value of the same name. TIntGlobalVar stores the number and, on a
 * real change, calls its handler before posting its application message.
 */
#include "fy_GlobalVars.h"

#include "fy_DbError.h"

TGlobalVar::TGlobalVar(QString name)
    : m_name(std::move(name))
{
}

TGlobalVar::~TGlobalVar() = default;

TIntGlobalVar::TIntGlobalVar(QString name, int initialValue, TfyAppMsg message, ChangeHandler onChange)
    : TGlobalVar(std::move(name))
    , m_value(initialValue)
    , m_message(message)
    , m_onChange(std::move(onChange))
{
}

bool TIntGlobalVar::write(int value)
{
    // Writing the current value returns true without calling the handler or posting the message.
    if (value == m_value)
        return true;
    const int old = m_value;
    m_value = value;
    if (m_onChange)
        m_onChange(old, value);
    PostAppMsg(m_message, old, value);
    return true;
}

void TzGlobalVarNames::Add(std::unique_ptr<TGlobalVar> value)
{
    // Replacing "Tank_Id" with "TANK_ID" removes the old object, destroying it, before the new one
    // is stored.
    Remove(value->name());
    m_values.push_back(std::move(value));
}

void TzGlobalVarNames::Remove(const QString &name)
{
    std::erase_if(m_values, [&](const auto &v) {
        return v->name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

TGlobalVar *TzGlobalVarNames::find(const QString &name) const
{
    for (const auto &v : m_values)
        if (v->name().compare(name, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

int TzGlobalVarNames::GetIdByName(const QString &name) const
{
    const TGlobalVar *value = find(name);
    if (!value)
        throw TfyError(
            QStringLiteral("Fehler in \"TzGlobalVarNames.GetIdByName(%1)\" nicht gefunden.").arg(name));
    // Returns the variable's current value, read through the virtual read().
    return value->read();
}

bool TzGlobalVarNames::NameExists(const QString &name) const
{
    return find(name) != nullptr;
}

bool TzGlobalVarNames::SetValueByName(const QString &name, int value)
{
    TGlobalVar *v = find(name);
    // Gives false both for an unknown name and for a write that refuses; TIntGlobalVar's write
    // itself always returns true.
    return v && v->write(value);
}

TzGlobalVarNames &GlobalVarNames()
{
    static TzGlobalVarNames instance;
    return instance;
}
