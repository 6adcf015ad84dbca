#include "forumfile.h"

#include "files.h"
#include "text.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace korventa {

namespace {

bool fail(QString* reason, int error)
{
    if (reason)
        *reason = common::fileErrorReason(error, common::FileAccess::Write);
    return false;
}

// A new file is found again after a power cut only once its folder is on the
// disk too. A folder that cannot be opened cannot be synced; the record is on
// the disk all the same.
int syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int error = ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS ? errno : 0;
    ::close(fd);
    return error;
}

} // namespace

QByteArray forumRecord(const QString& text)
{
    QString body;
    body.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            body += u'\r';
        body += text[i];
    }
    QByteArray record = common::toCp1251(body);
    record.prepend('"');
    record.append("\"\r\n");
    return record;
}

bool appendForumRecord(const QString& path, const QString& text, QString* reason)
{
    const QByteArray record = forumRecord(text);
    // Appended to a plain file, or to a new one: nothing else is opened.
    const common::OpenedFile file =
        common::openPlainFile(path, O_WRONLY | O_APPEND | O_CREAT, common::FileAccess::Write);
    if (file.fd < 0) {
        if (reason)
            *reason = file.reason;
        return false;
    }
    const int fd = file.fd;

    qsizetype written = 0;
    int error = 0;
    while (written < record.size()) {
        const ssize_t n =
            ::write(fd, record.constData() + written, static_cast<size_t>(record.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (n == 0) {
            error = ENOSPC;
            break;
        }
        written += n;
    }
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    if (error == 0 && file.absent)
        error = syncFolderOf(path);
    // A record that did not go in whole is taken out again, so that every
    // earlier record stays readable and the file never ends in half a record.
    if (error != 0 && written > 0) {
        if (::ftruncate(fd, file.size) != 0) {
            // Nothing more can be done here; the reason below still tells the pupil.
        }
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return fail(reason, error);
    return true;
}

} // namespace korventa
