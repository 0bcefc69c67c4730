#pragma once
// Every table, column and index name of the program's SQLite database,
// written once.  The schema and every statement on it are built from these
// with sqlText(), so a name cannot drift between the table that is created
// and the statements that read it.  They are the names of databases already
// on users' disks: none may change.
#include <QLatin1String>
#include <QString>

namespace StorageNames {

// Settings rows (the app's).
namespace Config {
constexpr char kTable[] = "tb_config";
constexpr char kId[] = "id";
constexpr char kName[] = "name";
constexpr char kValue[] = "value";
constexpr char kNameIndex[] = "idx_tb_config_name";
} // namespace Config

// Recent return files (the app's).  uid1 and uid2 once named taxpayer rows.
namespace RecentFiles {
constexpr char kTable[] = "tb_retfile";
constexpr char kId[] = "id";
constexpr char kName1[] = "name1";
constexpr char kName2[] = "name2";
constexpr char kUid1[] = "uid1";
constexpr char kUid2[] = "uid2";
constexpr char kFilePath[] = "filepath";
constexpr char kOpenTime[] = "open_time";
constexpr char kFilePathIndex[] = "idx_tb_retfile_filepath";
constexpr char kNamesIndex[] = "idx_tb_retfile_names";
constexpr char kUidIndex[] = "idx_tb_retfile_uid";
} // namespace RecentFiles

// Taxpayers of downloaded records, one row a S.I.N.
namespace Taxpayers {
constexpr char kTable[] = "tb_taxpayers";
constexpr char kId[] = "id";
constexpr char kName[] = "name";
constexpr char kSin[] = "sin";
constexpr char kPhone[] = "phone";
constexpr char kEmail[] = "email";
constexpr char kSinIndex[] = "idx_tb_taxpayer_sin";
} // namespace Taxpayers

// Downloaded Auto-Fill tax data, one row a taxpayer.
namespace TaxData {
constexpr char kTable[] = "tb_taxdata";
constexpr char kId[] = "id";
constexpr char kUid[] = "uid";
constexpr char kCreateTime[] = "create_time";
constexpr char kXml[] = "data1";
constexpr char kHtml[] = "html1";
constexpr char kTaxYear[] = "taxyear";
constexpr char kUidIndex[] = "idx_tb_taxdata_uid";
} // namespace TaxData

// Downloaded notices of assessment, one row a taxpayer and year.  The page
// column holds the page file's path, or the notice's message when it came
// without a page.
namespace Notices {
constexpr char kTable[] = "tb_taxnoa";
constexpr char kId[] = "id";
constexpr char kUid[] = "uid";
constexpr char kCreateTime[] = "create_time";
constexpr char kXml[] = "data1";
constexpr char kPage[] = "htmlfile";
constexpr char kTaxYear[] = "taxyear";
constexpr char kUidIndex[] = "idx_tb_taxnoa_uid";
} // namespace Notices

// The table a write probe creates and rolls back (never kept).
constexpr char kWriteProbeTable[] = "tb_wf_write_probe";

} // namespace StorageNames

// A statement from its text and the names it uses, %1 the first: all are
// put in at once, so a name can never be read as a placeholder.
template <class... Names> QString sqlText(const char *pattern, const Names &...names)
{
    return QString::fromLatin1(pattern).arg(QLatin1String(names)...);
}
