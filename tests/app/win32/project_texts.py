"""What the project says of itself in Russian, as the Windows tests expect to read it back from
the version record, the Start menu and Apps & features."""

TITLE = "Quarvel"
MAKER = "Разработчики Quarvel"
COPYRIGHT = "© 2026 Разработчики Quarvel. Распространяется по лицензии MIT."
DESCRIPTION = "Расчёт пассивного регулятора тембра НЧ и ВЧ"
PRODUCT_VERSION = "1.0.0.0"
