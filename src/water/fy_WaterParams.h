#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// One water parameter as the statistics show it.
struct TWaterParam
{
    QString column; // T, PH ... CO2CALC
    QString label;
    QColor color;
};

/// The water parameters of the statistics with their labels and the colours of the options. A
/// stored colour that cannot be read gives the parameter's default colour.
class TWaterParams
{
public:
    /// Reads the colours from the settings now; call again after the options changed.
    void Rebuild();
    const std::vector<TWaterParam> &Params() const { return m_params; }
    /// Found without regard to case; empty text and an invalid colour when absent.
    QString Label(const QString &column) const;
    QColor Color(const QString &column) const;

    /// The parameters in the order of the edit frame's check boxes.
    static const QStringList &EditOrder();
    /// Drawn when the keeper has not chosen yet.
    static bool DrawnByDefault(const QString &column);

private:
    const TWaterParam *find(const QString &column) const;
    std::vector<TWaterParam> m_params;
};
