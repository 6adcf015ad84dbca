/*
 * Opens and reads plain files with POSIX calls and turns system error codes into Russian reasons.
 * openPlainFile looks at the name with stat, so a folder, pipe, socket or device is refused before
 * it is opened. It then checks the opened descriptor again with fstat. RegularFile builds on it to
 * tell a missing file from an unreadable one, and to read a whole file under a size limit with
 * readSome and tooLargeReason.
 */
#include "files.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// What lies under a name that is not a plain file ("... не файл, а папка").
QString notAFileReason(mode_t mode)
{
    QString what;
    if (S_ISDIR(mode))
        what = QStringLiteral("папка");
    else if (S_ISFIFO(mode))
        what = QStringLiteral("именованный канал");
    else if (S_ISSOCK(mode))
        what = QStringLiteral("сокет");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        what = QStringLiteral("устройство");
    else
        return QStringLiteral("под этим именем в папке лежит не обычный файл");
    return QStringLiteral("под этим именем в папке лежит не файл, а %1").arg(what);
}

} // namespace

QString fileErrorReason(int error, FileAccess access)
{
    const bool reading = access == FileAccess::Read;
    // The reading flag chooses the wording only where a failed read and a failed write differ;
    // other codes give the same text either way.
    switch (error) {
    case EACCES:
    case EPERM:
        return reading ? QStringLiteral("нет права читать этот файл")
                       : QStringLiteral("нет права записи в этот файл или в его папку");
    case EISDIR:
        return notAFileReason(S_IFDIR);
    case ENXIO:
    case ENODEV:
        return QStringLiteral("под этим именем в папке лежит не файл, а канал или устройство");
    case ENOENT:
        // On reading, ENOENT means the file is absent; on writing with O_CREAT the file itself
        // would be made, so the text names the folder.
        return reading ? QStringLiteral("файл не найден") : QStringLiteral("папка не найдена");
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    case ELOOP:
        return QStringLiteral("ссылки на файл замкнуты в кольцо и никуда не ведут");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла или папки");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EROFS:
        return QStringLiteral("диск открыт только для чтения");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EFBIG:
        return QStringLiteral("файл стал слишком большим");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("файл занят другой программой");
    case ENOMEM:
        return QStringLiteral("не хватило памяти");
    case EIO:
        return QStringLiteral("ошибка чтения или записи диска");
    default:
        return reading ? QStringLiteral("не удалось прочитать файл")
                       : QStringLiteral("не удалось записать файл");
    }
}

QString tooLargeReason(qint64 limit)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    // Whole mebibytes are shown rounded down: a limit of 1.5 × 1024 × 1024 bytes reads as больше 1
    // МБ, and a limit under 1048576 is given in bytes.
    if (limit >= mebibyte)
        return QStringLiteral("файл слишком большой (больше %1 МБ)").arg(limit / mebibyte);
    return QStringLiteral("файл слишком большой (больше %1 байт)").arg(limit);
}

qint64 readSome(int fd, char* buffer, qint64 size)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, static_cast<size_t>(size));
        // Only an interrupted call is retried; a short read is returned as it is, for the caller
        // to loop on.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

OpenedFile openPlainFile(const QString& path, int flags, FileAccess access)
{
    OpenedFile file;
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            file.reason = notAFileReason(info.st_mode);
            return file;
        }
    } else {
        const int error = errno;
        // ENOENT with O_CREAT goes on to open, which creates the file; any other stat failure, or
        // ENOENT without O_CREAT, ends here.
        file.absent = error == ENOENT;
        if (!file.absent || !(flags & O_CREAT)) {
            file.reason = fileErrorReason(error, access);
            return file;
        }
    }
    // Without waiting, in case the name was replaced since the look above.
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        file.reason = fileErrorReason(errno, access);
        return file;
    }
    // The descriptor is checked again, since another object may have taken the name between stat
    // and open; one that is not a plain file is closed and refused.
    if (::fstat(fd, &info) != 0) {
        file.reason = fileErrorReason(errno, access);
        ::close(fd);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.reason = notAFileReason(info.st_mode);
        ::close(fd);
        return file;
    }
    file.fd = fd;
    file.size = static_cast<qint64>(info.st_size);
    return file;
}

RegularFile::RegularFile(const QString& path)
{
    const OpenedFile file = openPlainFile(path, O_RDONLY, FileAccess::Read);
    if (file.fd < 0) {
        struct stat link
        {
        };
        // If stat fails with ENOENT but lstat finds the name, it is a link whose target is gone:
        // that file is unreadable, not missing.
        if (file.absent && ::lstat(QFile::encodeName(path).constData(), &link) != 0)
            status_ = Status::Missing;
        else if (file.absent)
            reason_ = QStringLiteral("ссылка ведёт к файлу, которого нет");
        else
            reason_ = file.reason;
        return;
    }
    fd_ = file.fd;
    size_ = file.size;
    status_ = Status::Open;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RegularFile::fail(const QString& reason)
{
    reason_ = reason;
    return false;
}

bool RegularFile::readAll(qint64 limit, QByteArray* bytes)
{
    // A file that was not opened keeps the reason the constructor gave.
    if (status_ != Status::Open)
        return false;
    if (size_ > limit)
        return fail(tooLargeReason(limit));
    // One byte more than expected shows a file that grew meanwhile.
    qint64 capacity = size_ + 1;
    QByteArray data(capacity, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == capacity) {
            if (capacity > limit)
                return fail(tooLargeReason(limit));
            // The buffer at least doubles or grows by 64 KiB, capped at limit + 1. With limit 100
            // and a 50-byte file that grew, capacity goes 51 to 101, fills, and the check above
            // fails.
            capacity = qMin(capacity + qMax(capacity, qint64(64 * 1024)), limit + 1);
            data.resize(capacity);
        }
        const qint64 n = readSome(fd_, data.data() + filled, capacity - filled);
        if (n < 0)
            return fail(fileErrorReason(errno, FileAccess::Read));
        if (n == 0)
            break;
        filled += n;
    }
    // Only the bytes read are kept; the spare byte stays unused when the file did not grow.
    data.truncate(filled);
    *bytes = std::move(data);
    return true;
}

} // namespace common
