#pragma once

#include <QString>
#include <QVariantMap>
#include <QWebEngineView>

#include <functional>

class QPrinter;
class QWebEngineProfile;

/// The program's HTML view: shows one document at a time, read-only, from the per-user work
/// folder. Every view shares one profile kept off the record, which refuses each request that
/// is not a local file inside a folder a view was given (no network, nothing else on disk).
class TfyProfDHTMLEdit : public QWebEngineView
{
    Q_OBJECT

public:
    /// rootFolder: the only folder the view's documents may read from.
    explicit TfyProfDHTMLEdit(const QString &rootFolder, QWidget *parent = nullptr);
    ~TfyProfDHTMLEdit() override;

    /// The shared profile; created on first use.
    static QWebEngineProfile *SharedProfile();

    /// Shows html as the document fileName (which resolves its relative links); asynchronous,
    /// OnLoadFromFile follows.
    void LoadDocument(const QString &fileName, const QString &html);
    const QString &FileName() const { return m_fileName; }
    bool Busy() const { return m_busy; }

    /// The first element whose id is name: "tag", "id", "innerHTML"; empty when there is none.
    void FindElementById(const QString &name, std::function<void(const QVariantMap &)> done);
    /// The IMG element at a point of the view: "tag" and its attributes; empty for anything else.
    void ImageElementAt(const QPoint &point, std::function<void(const QVariantMap &)> done);
    /// Replaces an element's inner HTML in the shown document; nothing when it has none.
    void SetElementHtml(const QString &id, const QString &html);
    /// display "none" (hide) or none at all.
    void SetElementDisplay(const QString &id, bool hidden);

    /// The system's print dialog (with PDF as a printer) for the shown document; false when the
    /// keeper cancelled or printing failed.
    bool PrintDocument();
    /// Prints the shown document without page header or footer; waits until it is done.
    bool PrintTo(QPrinter &printer);

signals:
    void OnLoadFromFile(TfyProfDHTMLEdit *sender, bool ok);
    /// A left mouse-button release over the document.
    void LeftButtonReleased(const QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_fileName;
    bool m_busy = false;
};
