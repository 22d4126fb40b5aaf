<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
  <context>
    <name>Quintela</name>
    <message>
      <source>Не удалось загрузить языковый модуль "%1"!

%2</source>
      <translation>Could not load language module "%1"!

%2</translation>
    </message>
    <message>
      <source>Файл не является языковым модулем.</source>
      <translation>The file is not a language module.</translation>
    </message>
    <message>
      <source>Языковый модуль "%1" не найден!</source>
      <translation>Language module "%1" not found!</translation>
    </message>
  </context>
</TS>
