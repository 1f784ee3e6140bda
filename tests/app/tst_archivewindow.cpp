// The archive in the window: what the panel commands and the configuration files leave in it,
// an archive that fails without failing a command, and the panel list.

#include "archive/archive.h"
#include "archive/archivesession.h"
#include "archive/archivesettings.h"
#include "archive/storedconfiguration.h"
#include "archive/widgets/archivepanelsdialog.h"
#include "archive/widgets/comparisondialog.h"
#include "config/configuration.h"
#include "config/imagemap.h"
#include "config/tail.h"
#include "config/tails.h"
#include "device/device.h"
#include "link/frame.h"
#include "logview/logevents.h"
#include "logview/logview.h"
#include "testmain.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

using olma::archive::Archive;
using olma::archive::SnapshotKind;

namespace {

constexpr quint16 kSerial = 4321;
constexpr int kAccessDenied = 6; // an error reply the reader does not take as data

QByteArray records(int first, int count)
{
    QByteArray bytes;
    for (int i = first; i < first + count; ++i)
        bytes += QByteArray(6, char(i)) + char(i >> 8) + char(1);
    return bytes;
}

olma::archive::ArchiveSettings archiveAt(const QString& url)
{
    olma::archive::ArchiveSettings settings;
    settings.url = url;
    return settings;
}

// A window on a panel that has answered its first poll, archiving into `url`.
struct ArchivingWindow : WindowOnPanel
{
    explicit ArchivingWindow(const QString& url)
    {
        vp.panel().setSerialNumber(kSerial);
        window->setArchive(archiveAt(url), true);
        window->setPlainWrite(true);
    }
    // The panel's serial number is set after the window's first poll: the next one brings it.
    bool linked()
    {
        return QTest::qWaitFor([this] { return window->device()->serialNumber() == kSerial; }, 20000);
    }
};

} // namespace

class TestArchiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void commandsAreArchived()
    {
        const QString url = QStringLiteral("sqlite://") + _dir.filePath(QStringLiteral("window.sqlite"));
        ArchivingWindow w(url);
        QVERIFY(w.linked());

        w.action("readConfFromDevice")->trigger();
        const QByteArray read = w.vp.panel().image();
        // Changed and written back, then changed again and saved to a file.
        w.window->configuration()->tails()->tail(2)->setTailType(4);
        const QByteArray written = imageOf(*w.window);
        w.action("writeConfToDevice")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w.window->indicator(), MainWindow::Indicator::Linked, 20000);
        w.window->configuration()->tails()->tail(3)->setTailType(4);
        const QString file = _dir.filePath(QStringLiteral("saved.bin"));
        w.dialogs.setNextFileName(file);
        w.action("writeConfToFile")->trigger();

        w.vp.panel().setLogRecords(records(0, 30));
        w.action("readLogFromDevice")->trigger();
        // The panel refuses the fourth block of the next read: the read fails, and the three that
        // arrived (ten new records, then known ones) add the new ones.
        w.vp.panel().addLogEvents(records(30, 10), olma::vpanel::VirtualPanel::LogGrowth::AtStart);
        w.vp.panel().clearRequests();
        w.vp.panel().replyWithError(kAccessDenied, {olma::link::kCmdReadLog, 4});
        w.action("readLogFromDevice")->trigger();
        QCOMPARE(w.dialogs.messages().size(), 2); // the write's "done" and the failed read's
        QCOMPARE(w.dialogs.messages()[1].icon, QMessageBox::Critical);
        QCOMPARE(w.window->archiveStatus(), QString());

        Archive archive;
        QVERIFY2(archive.open(url), qPrintable(archive.lastError()));
        const QList<olma::archive::Snapshot> snapshots = archive.snapshots(kSerial);
        QCOMPARE(snapshots.size(), 3);
        QCOMPARE(snapshots[2].kind, SnapshotKind::ReadFromPanel);
        QCOMPARE(archive.snapshot(snapshots[2].id)->image, read);
        QCOMPARE(snapshots[1].kind, SnapshotKind::WrittenToPanel);
        QCOMPARE(archive.snapshot(snapshots[1].id)->image, written);
        QCOMPARE(snapshots[0].kind, SnapshotKind::SavedToFile);
        QCOMPARE(snapshots[0].path, file);
        QCOMPARE(archive.snapshot(snapshots[0].id)->image, imageOf(*w.window));

        const QList<olma::archive::LogRead> reads = archive.logReads(kSerial);
        QCOMPARE(reads.size(), 2);
        QVERIFY(reads[0].complete != reads[1].complete);
        QCOMPARE(reads[0].complete ? reads[1].added : reads[0].added, 10);
        QCOMPARE(archive.historySize(kSerial), 40);
    }

    void archiveTroubleStopsNothing()
    {
        // A folder where the archive file should be.
        const QString blocked = _dir.filePath(QStringLiteral("blocked/archive.sqlite"));
        QVERIFY(QDir().mkpath(blocked));
        ArchivingWindow w(QStringLiteral("sqlite://") + blocked);
        QVERIFY(w.linked());
        QByteArray image = w.vp.panel().image();
        image[olma::config::kTailsOffset + 1] = char(0x23);
        w.vp.panel().setImage(image);

        w.action("readConfFromDevice")->trigger();
        QCOMPARE(imageOf(*w.window), image);
        QCOMPARE(w.dialogs.messages().size(), 1);
        QCOMPARE(w.dialogs.messages()[0].icon, QMessageBox::Warning);
        QVERIFY(w.window->archiveStatus().startsWith(QStringLiteral("Архив: ")));
        // Told once: the next command only keeps the status line.
        w.vp.panel().setLogRecords(records(0, 5));
        w.action("readLogFromDevice")->trigger();
        QCOMPARE(w.window->logView()->logEvents()->events().size(), std::size_t(5));
        QCOMPARE(w.dialogs.messages().size(), 1);
        QVERIFY(!w.window->archiveStatus().isEmpty());
    }

    void panelList()
    {
        const QString url = QStringLiteral("sqlite://") + _dir.filePath(QStringLiteral("list.sqlite"));
        WindowOnPanel w;
        std::vector<unsigned char> image = w.window->configuration()->image();
        const int deviceType = w.window->configuration()->deviceType();
        QByteArray older;
        QByteArray newer;
        {
            Archive archive;
            QVERIFY2(archive.open(url), qPrintable(archive.lastError()));
            olma::config::Configuration configuration(image.data(), deviceType);
            configuration.resetDescriptions();
            const QByteArray descriptions = olma::archive::StoredConfiguration::descriptionsOf(configuration);
            older = QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
            QVERIFY(archive.addSnapshot(kSerial, deviceType, older, descriptions, SnapshotKind::ReadFromPanel) > 0);
            configuration.tails()->tail(2)->setTailType(4);
            newer = QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
            QVERIFY(archive.addSnapshot(kSerial, deviceType, newer, descriptions, SnapshotKind::WrittenToPanel) > 0);
            QVERIFY(archive.addSnapshot(77, deviceType, older, descriptions, SnapshotKind::Manual) > 0);
            QVERIFY(archive.setPanelDetails(77, QStringLiteral("Склад"), QStringLiteral("Заречная, 5"), QString()));
            QCOMPARE(archive.mergeLog(kSerial, records(0, 25), true), 25);
        }
        w.window->setArchive(archiveAt(url), true);
        w.action("archivePanels")->trigger();
        olma::archive::ArchivePanelsDialog* list = w.window->archivePanels();
        QVERIFY(list && list->isVisible());
        QTableWidget* panels = list->panelTable();
        QCOMPARE(panels->rowCount(), 2);

        // The search finds a panel by its site.
        list->findChild<QLineEdit*>(QStringLiteral("archiveSearch"))->setText(QStringLiteral("заречная"));
        int shown = 0;
        for (int row = 0; row < panels->rowCount(); ++row)
            shown += panels->isRowHidden(row) ? 0 : 1;
        QCOMPARE(shown, 1);
        list->findChild<QLineEdit*>(QStringLiteral("archiveSearch"))->clear();

        QVERIFY(list->selectPanel(kSerial));
        QTableWidget* snapshots = list->snapshotTable();
        QCOMPARE(snapshots->rowCount(), 2);
        QCOMPARE(snapshots->item(0, 2)->text(), QStringLiteral("записана в прибор"));

        // Two snapshots compared, older to newer, in the words of the text export.
        const qint64 newerId = snapshots->item(0, 0)->text().toLongLong();
        const qint64 olderId = snapshots->item(1, 0)->text().toLongLong();
        list->selectSnapshots({newerId, olderId});
        const auto compared = [&] {
            QString text;
            w.dialogs.setNextDialogAction([&text](QDialog* dialog) {
                text = static_cast<olma::archive::ComparisonDialog*>(dialog)->text();
                return int(QDialog::Rejected);
            });
            list->findChild<QPushButton*>(QStringLiteral("archiveCompare"))->click();
            return text;
        };
        QCOMPARE(compared(), QStringLiteral("ШС 3: Тип ШС: Охранный → Пожарный\n"));

        // The older one opened into the editor, then compared with what the editor holds.
        list->selectSnapshots({olderId});
        list->findChild<QPushButton*>(QStringLiteral("archiveOpen"))->click();
        QCOMPARE(imageOf(*w.window), older);
        QCOMPARE(compared(), QStringLiteral("Конфигурации совпадают\n"));

        // The merged history in the window's log viewer.
        list->findChild<QPushButton*>(QStringLiteral("archiveHistory"))->click();
        QCOMPARE(w.window->logView()->logEvents()->events().size(), std::size_t(25));
        QCOMPARE(w.window->logView()->logEvents()->source(), QStringLiteral("архив, прибор № %1").arg(kSerial));
        QVERIFY(w.window->pageButtons().last()->isChecked());
        QVERIFY(w.dialogs.messages().isEmpty());
    }

    void settingsKeepNoPassword()
    {
        // The settings outlive the test: other tests start the program with them.
        const auto forget = qScopeGuard([] {
            QSettings(QStringLiteral("olma-configurator"), QStringLiteral("olma-configurator"))
                .remove(QStringLiteral("archive"));
        });
        WindowOnPanel w;
        w.dialogs.setNextDialogAction([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("archiveUrl"))
                ->setText(QStringLiteral("postgresql://olma:secret@dbhost:5432/olma"));
            dialog->findChild<QComboBox*>(QStringLiteral("archiveSslMode"))
                ->setCurrentText(QStringLiteral("verify-full"));
            dialog->accept();
            return dialog->result();
        });
        w.action("archiveSettings")->trigger();
        QVERIFY(w.dialogs.messages().isEmpty());
        const QString url = QStringLiteral("postgresql://olma@dbhost:5432/olma?sslmode=verify-full");
        QCOMPARE(olma::archive::ArchiveSettings::load().effectiveUrl(), url);
        // Chosen in the dialog, not on the command line: this run follows it at once.
        QCOMPARE(w.window->archiveSession()->settings().effectiveUrl(), url);
        QFile stored(QSettings(QStringLiteral("olma-configurator"), QStringLiteral("olma-configurator")).fileName());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(!stored.readAll().contains("secret"));
    }

private:
    QTemporaryDir _dir;
};

OLMA_TEST_MAIN(TestArchiveWindow)
#include "tst_archivewindow.moc"
