#pragma once

#include "core/fy_AppMsg.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

/// A named value shared by the whole program; names compare without regard to case.
class TGlobalVar
{
public:
    explicit TGlobalVar(QString name);
    virtual ~TGlobalVar();
    TGlobalVar(const TGlobalVar &) = delete;
    TGlobalVar &operator=(const TGlobalVar &) = delete;

    const QString &name() const { return m_name; }
    virtual int read() const = 0;
    virtual bool write(int value) = 0;

private:
    QString m_name;
};

/// A 32-bit integer that posts its application message (old, new) when it changes.
class TIntGlobalVar : public TGlobalVar
{
public:
    using ChangeHandler = std::function<void(int oldValue, int newValue)>;

    TIntGlobalVar(QString name, int initialValue, TfyAppMsg message, ChangeHandler onChange = {});

    int read() const override { return m_value; }
    /// Runs the change handler, then posts the message; writing the current value does nothing.
    bool write(int value) override;

private:
    int m_value;
    TfyAppMsg m_message;
    ChangeHandler m_onChange;
};

/// The registry of global values; it owns them. One exists for the process (GlobalVarNames()).
class TzGlobalVarNames
{
public:
    /// Registers a value; one of the same name is replaced.
    void Add(std::unique_ptr<TGlobalVar> value);
    /// Removes a value when its owner goes away.
    void Remove(const QString &name);
    /// The current value; an unregistered name is an error.
    int GetIdByName(const QString &name) const;
    bool NameExists(const QString &name) const;
    /// False when the name is not registered.
    bool SetValueByName(const QString &name, int value);

private:
    TGlobalVar *find(const QString &name) const;

    std::vector<std::unique_ptr<TGlobalVar>> m_values;
};

TzGlobalVarNames &GlobalVarNames();

inline const QString GUILANG_ID = QStringLiteral("GUILANG_ID");
inline const QString TANK_ID = QStringLiteral("TANK_ID");
