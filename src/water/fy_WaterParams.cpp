/*
 * Builds the water parameters of the statistics, each with its column, a label and a chart colour,
 * and answers lookups into that list. Label and Color search m_params, which starts empty, so they
 * find nothing until Rebuild has run; CREATED is the one label answered without it. Colours come
 * from the stored options, and each parameter falls back to its default colour when its stored
 * colour throws on conversion or is invalid. EditOrder and DrawnByDefault are fixed lists that do
 * not depend on the settings.
 */
#include "fy_WaterParams.h"

#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"

#include <QStringList>

namespace {
// T and CONDUCTANCE take program texts, so their labels follow the language; the others are fixed
// symbols. Any other column gets an empty label, and unlike find this matching is case-sensitive.
QString labelOf(const QString &column)
{
    static const std::vector<std::pair<const char *, const char *>> fixed = {
        {"PH", "pH"},
        {"GH", "° dGH"},
        {"KH", "° dKH"},
        {"NO2", "NO2 (mg/l)"},
        {"NO3", "NO3 (mg/l)"},
        {"CL", "CL (mg/l)"},
        {"FE", "Fe (mg/l)"},
        {"CU", "Cu (mg/l)"},
        {"PO4", "PO4 (mg/l)"},
        {"NH3", "NH3 (mg/l)"},
        {"SIO2", "SiO2 (mg/l)"},
        {"O2", "O2 (mg/l)"},
        {"CO2", "CO2 (mg/l)"},
        {"CO2CALC", "CO2 CALC (mg/l)"},
        {"REDOX", "Redox"},
    };
    if (column == QLatin1String("T"))
        return GetProgramText(136);
    if (column == QLatin1String("CONDUCTANCE"))
        return GetProgramText(252);
    for (const auto &[name, label] : fixed)
        if (column == QLatin1String(name))
            return QString::fromUtf8(label);
    return {};
}
} // namespace

void TWaterParams::Rebuild()
{
    // The options are read once per call, so a colour changed later shows only after the next
    // Rebuild.
    const TWaterProperties water(Config());
    // Clearing first lets a second Rebuild replace the list instead of appending to it.
    m_params.clear();
    for (const QString &column : WaterParamNames()) {
        QColor color;
        // Caught per parameter, so one unreadable colour does not stop the rest of the list.
        try {
            color = water.paramColor(column);
        } catch (const TfyConvertError &) {
            color = DefaultWaterParamColor(column);
        }
        if (!color.isValid())
            color = DefaultWaterParamColor(column);
        m_params.push_back({column, labelOf(column), color});
    }
}

const TWaterParam *TWaterParams::find(const QString &column) const
{
    // Linear search, first match wins; case-insensitive, so "ph" finds the PH entry.
    for (const TWaterParam &p : m_params)
        if (p.column.compare(column, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

QString TWaterParams::Label(const QString &column) const
{
    // CREATED is no water parameter and so is not in m_params; its label comes from the program
    // texts before the search.
    if (column.compare(QLatin1String("CREATED"), Qt::CaseInsensitive) == 0)
        return GetProgramText(109);
    const TWaterParam *p = find(column);
    return p ? p->label : QString();
}

QColor TWaterParams::Color(const QString &column) const
{
    const TWaterParam *p = find(column);
    return p ? p->color : QColor();
}

const QStringList &TWaterParams::EditOrder()
{
    static const QStringList order = {QStringLiteral("T"),
                                      QStringLiteral("PH"),
                                      QStringLiteral("GH"),
                                      QStringLiteral("NO2"),
                                      QStringLiteral("NO3"),
                                      QStringLiteral("KH"),
                                      QStringLiteral("CL"),
                                      QStringLiteral("FE"),
                                      QStringLiteral("CO2"),
                                      QStringLiteral("CO2CALC"),
                                      QStringLiteral("CONDUCTANCE"),
                                      QStringLiteral("PO4"),
                                      QStringLiteral("NH3"),
                                      QStringLiteral("SIO2"),
                                      QStringLiteral("CU"),
                                      QStringLiteral("REDOX"),
                                      QStringLiteral("O2")};
    return order;
}

bool TWaterParams::DrawnByDefault(const QString &column)
{
    static const QStringList drawn = {QStringLiteral("T"),
                                      QStringLiteral("PH"),
                                      QStringLiteral("GH"),
                                      QStringLiteral("KH"),
                                      QStringLiteral("NO2"),
                                      QStringLiteral("NO3")};
    // Case-insensitive like find, so "ph" is drawn by default too.
    return drawn.contains(column, Qt::CaseInsensitive);
}
