#include "app/storage/settings_file.hpp"

namespace zephra {

constexpr std::string_view file_name = "data.txt";

void loadData(App& app) {
    const auto text = app.engine.files.read_document(file_name);
    if (!text) return app.device.print("no file found");
    app.dataTable = parse_data_table(*text);
}

void saveData(App& app, engine::Flush flush) {
    app.engine.files.write_document(file_name, data_table_text(app.dataTable), flush);
}

}  // namespace zephra
