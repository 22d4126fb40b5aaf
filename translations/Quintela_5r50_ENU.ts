<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
  <context>
    <name>Quintela</name>
    <message>
      <source>Файл</source>
      <translation>File</translation>
    </message>
    <message>
      <source>Тиражи</source>
      <translation>Draws</translation>
    </message>
    <message>
      <source>Комбинации</source>
      <translation>Combinations</translation>
    </message>
    <message>
      <source>Статистика</source>
      <translation>Statistics</translation>
    </message>
    <message>
      <source>Сценарии</source>
      <translation>Scenarios</translation>
    </message>
    <message>
      <source>Ставки</source>
      <translation>Stakes</translation>
    </message>
    <message>
      <source>Системы</source>
      <translation>Systems</translation>
    </message>
    <message>
      <source>Рейтинг</source>
      <translation>Ratings</translation>
    </message>
    <message>
      <source>Анализ</source>
      <translation>Analysis</translation>
    </message>
    <message>
      <source>Вид</source>
      <translation>View</translation>
    </message>
    <message>
      <source>Сервис</source>
      <translation>Tools</translation>
    </message>
    <message>
      <source>Справка</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>Язык интерфейса</source>
      <translation>Interface language</translation>
    </message>
    <message>
      <source>Загрузка тиражей при запуске программы</source>
      <translation>Download draws at start-up</translation>
    </message>
    <message>
      <source>Регуляры</source>
      <translation>Regular stakes</translation>
    </message>
    <message>
      <source>Неделя</source>
      <translation>Week</translation>
    </message>
    <message>
      <source>Расширенная статистика</source>
      <translation>Extended statistics</translation>
    </message>
    <message>
      <source>Эффективность (столбцы E0..n)</source>
      <translation>Efficiency (columns E0..n)</translation>
    </message>
    <message>
      <source>Online каталог</source>
      <translation>Online catalog</translation>
    </message>
    <message>
      <source>[ 1 ] - Бесполезно</source>
      <translation>[ 1 ] - Useless</translation>
    </message>
    <message>
      <source>[ 2 ] - Плохо</source>
      <translation>[ 2 ] - Poor</translation>
    </message>
    <message>
      <source>[ 3 ] - Удовлетворительно</source>
      <translation>[ 3 ] - Fair</translation>
    </message>
    <message>
      <source>[ 4 ] - Хорошо</source>
      <translation>[ 4 ] - Good</translation>
    </message>
    <message>
      <source>[ 5 ] - Отлично</source>
      <translation>[ 5 ] - Excellent</translation>
    </message>
    <message>
      <source>График совпадений ставок</source>
      <translation>Stake matches graph</translation>
    </message>
    <message>
      <source>График профита ставок</source>
      <translation>Stake profit graph</translation>
    </message>
    <message>
      <source>Количество совпадений</source>
      <translation>Number of matches</translation>
    </message>
    <message>
      <source>Количество:</source>
      <translation>Count:</translation>
    </message>
    <message>
      <source>Отклонение:</source>
      <translation>Deviation:</translation>
    </message>
    <message>
      <source>Глубина:</source>
      <translation>Depth:</translation>
    </message>
    <message>
      <source>Не использовать proxy-сервер</source>
      <translation>Do not use a proxy server</translation>
    </message>
    <message>
      <source>Автоматический поиск сервера (возможны задержки)</source>
      <translation>Find the server automatically (may be slow)</translation>
    </message>
    <message>
      <source>Ручной выбор proxy-сервера:</source>
      <translation>Use this proxy server:</translation>
    </message>
    <message>
      <source>По запросу (по умолчанию)</source>
      <translation>On request (default)</translation>
    </message>
    <message>
      <source>Автоматически</source>
      <translation>Automatically</translation>
    </message>
    <message>
      <source>Отключено</source>
      <translation>Off</translation>
    </message>
    <message>
      <source>График суммарного профита ставок по тиражам</source>
      <translation>Total stake profit by draw</translation>
    </message>
    <message>
      <source>Равно [ = ]</source>
      <translation>Equal to [ = ]</translation>
    </message>
    <message>
      <source>Более [ &gt; ]</source>
      <translation>More than [ &gt; ]</translation>
    </message>
    <message>
      <source>Не менее [ &gt;= ]</source>
      <translation>At least [ &gt;= ]</translation>
    </message>
    <message>
      <source>Менее [ &lt; ]</source>
      <translation>Less than [ &lt; ]</translation>
    </message>
    <message>
      <source>Не более [ &lt;= ]</source>
      <translation>At most [ &lt;= ]</translation>
    </message>
    <message>
      <source>Ссылка не открыта: открыть можно только адрес веб-страницы, начинающийся с http:// или https://</source>
      <translation>The link was not opened: only a web page address starting with http:// or https:// can be opened</translation>
    </message>
    <message>
      <source>{...Выделенные комбинации...}</source>
      <translation>{...Selected combinations...}</translation>
    </message>
    <message>
      <source>Количество повторов в зависимости от тиража</source>
      <translation>Repeats by draw</translation>
    </message>
    <message>
      <source>Папка программы доступна только для чтения.

Архив тиражей, ставки, сценарии и настройки хранятся в папке:
%1</source>
      <translation>The program folder is read-only.

The draws archive, stakes, scenarios and settings are kept in the folder:
%1</translation>
    </message>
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
      <source>Файлы тиражей (*.csv)</source>
      <translation>Draw files (*.csv)</translation>
    </message>
    <message>
      <source>Комментарий</source>
      <translation>Comment</translation>
    </message>
    <message>
      <source>Вы можете оставить свой комментарий:</source>
      <translation>You can leave a comment:</translation>
    </message>
    <message>
      <source>Подождите пожалуйста...</source>
      <translation>Please wait...</translation>
    </message>
    <message>
      <source>Файлы параметров экспорта (*.exp);;Все файлы (*.*)</source>
      <translation>Export parameter files (*.exp);;All files (*.*)</translation>
    </message>
    <message>
      <source>Книга Excel (*.xlsx);;Все файлы (*.*)</source>
      <translation>Excel workbook (*.xlsx);;All files (*.*)</translation>
    </message>
    <message>
      <source>Файл "%1" сохранен, но открыть его не удалось.</source>
      <translation>The file "%1" was saved but could not be opened.</translation>
    </message>
    <message>
      <source>Сохранить как</source>
      <translation>Save as</translation>
    </message>
    <message>
      <source>Количество тиражей, использующихся для построения графиков</source>
      <translation>Number of draws the graphs are drawn over</translation>
    </message>
    <message>
      <source>Удаление ставок...</source>
      <translation>Deleting stakes...</translation>
    </message>
    <message>
      <source>Введите числа, разделенные точкой с запятой или запятой</source>
      <translation>Enter the numbers separated by semicolons or commas</translation>
    </message>
    <message>
      <source>Номер тиража:</source>
      <translation>Draw number:</translation>
    </message>
    <message>
      <source>Кол-во тиражей:</source>
      <translation>Draws:</translation>
    </message>
    <message>
      <source>Комментарий к ставке:</source>
      <translation>Stake comment:</translation>
    </message>
    <message>
      <source>Необходимо ввести комментарий!</source>
      <translation>Please enter a comment!</translation>
    </message>
    <message>
      <source>Наименования фильтров (*.flt)</source>
      <translation>Filter names (*.flt)</translation>
    </message>
    <message>
      <source>Количество тиражей, использующихся для расчета статистики</source>
      <translation>Number of draws the statistics are computed over</translation>
    </message>
    <message>
      <source>Количество тестов</source>
      <translation>Number of tests</translation>
    </message>
    <message>
      <source>Укажите количество тестов:</source>
      <translation>Number of tests:</translation>
    </message>
    <message>
      <source>Укажите количество последних тиражей, на которых будет производится тестирование</source>
      <translation>The number of latest draws to test on</translation>
    </message>
    <message>
      <source>Ошибка</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Информация</source>
      <translation>Information</translation>
    </message>
    <message>
      <source>Внимание!</source>
      <translation>Attention!</translation>
    </message>
    <message>
      <source>Предупреждение</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Подтверждение</source>
      <translation>Confirmation</translation>
    </message>
    <message>
      <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
      <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
      <source>Создание ставок...</source>
      <translation>Making stakes...</translation>
    </message>
    <message>
      <source>Вкладка "Карта"</source>
      <translation>"Card" tab</translation>
    </message>
    <message>
      <source>Скрыть / показать вкладку "Карта тиражей"</source>
      <translation>Hide / show the "Draws card" tab</translation>
    </message>
    <message>
      <source>Оставить выделенные</source>
      <translation>Keep selected</translation>
    </message>
    <message>
      <source>В списке комбинаций оставить комбинации с выделенными значениями</source>
      <translation>Keep in the combination list the combinations with the selected values</translation>
    </message>
    <message>
      <source>Удалить выделенные</source>
      <translation>Remove selected</translation>
    </message>
    <message>
      <source>Из списка комбинаций удалить комбинации с выделенными  значениями</source>
      <translation>Remove from the combination list the combinations with the selected values</translation>
    </message>
    <message>
      <source>Выделять каналы в карте тиражей</source>
      <translation>Highlight channels on the draws card</translation>
    </message>
    <message>
      <source>Выделять последовательности в карте тиражей</source>
      <translation>Highlight sequences on the draws card</translation>
    </message>
    <message>
      <source>Экспорт карты тиражей в Microsoft Excel</source>
      <translation>Export the draws card to Microsoft Excel</translation>
    </message>
    <message>
      <source>Карта</source>
      <translation>Card</translation>
    </message>
    <message>
      <source>Обновление карты тиражей...</source>
      <translation>Updating the draws card...</translation>
    </message>
    <message>
      <source>Данные пользователя</source>
      <translation>User details</translation>
    </message>
    <message>
      <source>Имя:</source>
      <translation>Name:</translation>
    </message>
    <message>
      <source>Имя и e-mail передаются online-каталогам; по e-mail каталог узнаёт Ваши сценарии и системы.</source>
      <translation>The name and e-mail are sent to the online catalogs; by the e-mail a catalog knows your scenarios and systems.</translation>
    </message>
    <message>
      <source>Количество последних тиражей, исключаемых из списка</source>
      <translation>Number of latest draws removed from the list</translation>
    </message>
    <message>
      <source>Генерировать</source>
      <translation>Generate</translation>
    </message>
    <message>
      <source>Отменить</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>Исключить тиражи</source>
      <translation>Remove draws</translation>
    </message>
    <message>
      <source>Выделить все</source>
      <translation>Select all</translation>
    </message>
    <message>
      <source>Копировать в буфер</source>
      <translation>Copy</translation>
    </message>
    <message>
      <source>Вставить из буфера</source>
      <translation>Paste</translation>
    </message>
    <message>
      <source>Открыть</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>Сохранить</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>Проверить по архиву тиражей</source>
      <translation>Check against the draws archive</translation>
    </message>
    <message>
      <source>Количество уникальных номеров</source>
      <translation>Number of distinct numbers</translation>
    </message>
    <message>
      <source>Сведения о комбинации</source>
      <translation>Combination details</translation>
    </message>
    <message>
      <source>Экспорт в Microsoft Excel</source>
      <translation>Export to Microsoft Excel</translation>
    </message>
    <message>
      <source>[-] Тиражи</source>
      <translation>[-] Draws</translation>
    </message>
    <message>
      <source>В списке комбинаций оставить комбинации с выделенными характеристиками</source>
      <translation>Keep in the combination list the combinations with the selected characteristics</translation>
    </message>
    <message>
      <source>Из списка комбинаций удалить комбинации с выделенными характеристиками</source>
      <translation>Remove from the combination list the combinations with the selected characteristics</translation>
    </message>
    <message>
      <source>Параметры системы</source>
      <translation>System settings</translation>
    </message>
    <message>
      <source>Размер матрицы:</source>
      <translation>Matrix size:</translation>
    </message>
    <message>
      <source>Сегменты матрицы:</source>
      <translation>Matrix segments:</translation>
    </message>
    <message>
      <source>Размер канала:</source>
      <translation>Channel size:</translation>
    </message>
    <message>
      <source>Стоимость ставки:</source>
      <translation>Stake cost:</translation>
    </message>
    <message>
      <source>Размеры выигрышей:</source>
      <translation>Prizes:</translation>
    </message>
    <message>
      <source>Совпадений</source>
      <translation>Matches</translation>
    </message>
    <message>
      <source>Сумма выигрыша</source>
      <translation>Prize</translation>
    </message>
    <message>
      <source> Коэффициенты для поля "Вес" </source>
      <translation> Coefficients of the "Weight" field </translation>
    </message>
    <message>
      <source>Использовать значения в %</source>
      <translation>Use values in %</translation>
    </message>
    <message>
      <source>Использовать абсолютные значения</source>
      <translation>Use absolute values</translation>
    </message>
    <message>
      <source>Создание системы</source>
      <translation>Create a system</translation>
    </message>
    <message>
      <source>Количество чисел:</source>
      <translation>Numbers:</translation>
    </message>
    <message>
      <source>Сколько чисел охватывает система</source>
      <translation>How many numbers the system covers</translation>
    </message>
    <message>
      <source>Гарантия:</source>
      <translation>Guarantee:</translation>
    </message>
    <message>
      <source>Сколько чисел гарантированно угадает одна из комбинаций</source>
      <translation>How many numbers one of the combinations is sure to match</translation>
    </message>
    <message>
      <source>Если угадано:</source>
      <translation>If drawn:</translation>
    </message>
    <message>
      <source>При скольких выпавших числах из выбранных действует гарантия</source>
      <translation>How many of the chosen numbers must be drawn for the guarantee to hold</translation>
    </message>
    <message>
      <source>Время поиска, с:</source>
      <translation>Search time, s:</translation>
    </message>
    <message>
      <source>Сколько секунд искать систему с меньшим числом комбинаций</source>
      <translation>How many seconds to search for a system with fewer combinations</translation>
    </message>
    <message>
      <source>Поиск системы</source>
      <translation>System search</translation>
    </message>
    <message>
      <source>Построение начальной системы...</source>
      <translation>Building the initial system...</translation>
    </message>
    <message>
      <source>Остановить</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Закончить поиск и взять лучшую найденную систему</source>
      <translation>End the search and take the best system found</translation>
    </message>
    <message>
      <source>Лучшая система: %1 комбинаций
Прошло %2 с из %3 с</source>
      <translation>Best system: %1 combinations
%2 s of %3 s elapsed</translation>
    </message>
    <message>
      <source>Остановка...</source>
      <translation>Stopping...</translation>
    </message>
    <message>
      <source>Загрузка</source>
      <translation>Download</translation>
    </message>
    <message>
      <source>Параметры proxy-сервера</source>
      <translation>Proxy server settings</translation>
    </message>
    <message>
      <source>Ошибка загрузки архива тиражей!

%1</source>
      <translation>Error downloading the draws archive!

%1</translation>
    </message>
    <message>
      <source>Введите данные следующего тиража</source>
      <translation>Enter the data of the next draw</translation>
    </message>
    <message>
      <source>Данные тиража</source>
      <translation>Draw data</translation>
    </message>
    <message>
      <source>Выпавшие числа, разделенные точкой с запятой или запятой:</source>
      <translation>Drawn numbers, separated by semicolons or commas:</translation>
    </message>
    <message>
      <source>Дата и время тиража:</source>
      <translation>Draw date and time:</translation>
    </message>
    <message>
      <source>Подробная информация</source>
      <translation>Details</translation>
    </message>
    <message>
      <source>Количество столбцов:</source>
      <translation>Columns:</translation>
    </message>
    <message>
      <source>Свойство</source>
      <translation>Property</translation>
    </message>
    <message>
      <source>Значение</source>
      <translation>Value</translation>
    </message>
    <message>
      <source>Архив тиражей</source>
      <translation>Draws archive</translation>
    </message>
    <message>
      <source>Смещение назад:</source>
      <translation>Back offset:</translation>
    </message>
    <message>
      <source>Добавить</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>Изменить</source>
      <translation>Edit</translation>
    </message>
    <message>
      <source>Удалить</source>
      <translation>Delete</translation>
    </message>
    <message>
      <source>Сведения о тираже</source>
      <translation>Draw details</translation>
    </message>
    <message>
      <source>Упорядочить MIN-&gt;MAX</source>
      <translation>Sort MIN-&gt;MAX</translation>
    </message>
    <message>
      <source>Импорт из CSV-файла</source>
      <translation>Import from a CSV file</translation>
    </message>
    <message>
      <source>Экспорт в CSV-файл</source>
      <translation>Export to a CSV file</translation>
    </message>
    <message>
      <source>Поля</source>
      <translation>Fields</translation>
    </message>
    <message>
      <source>Параметры листа</source>
      <translation>Sheet settings</translation>
    </message>
    <message>
      <source>Сохранить параметры экспорта в файле конфигурации</source>
      <translation>Save the export settings in the configuration file</translation>
    </message>
    <message>
      <source>Сохранить в файле</source>
      <translation>Save to file</translation>
    </message>
    <message>
      <source>Загрузить из файла</source>
      <translation>Load from file</translation>
    </message>
    <message>
      <source>Наименование столбца</source>
      <translation>Column caption</translation>
    </message>
    <message>
      <source>Выравнивание</source>
      <translation>Alignment</translation>
    </message>
    <message>
      <source>Ширина</source>
      <translation>Width</translation>
    </message>
    <message>
      <source>Физическое поле</source>
      <translation>Source field</translation>
    </message>
    <message>
      <source>Вверх</source>
      <translation>Up</translation>
    </message>
    <message>
      <source>Вниз</source>
      <translation>Down</translation>
    </message>
    <message>
      <source>Свойства</source>
      <translation>Properties</translation>
    </message>
    <message>
      <source>Добавить строку с датой и временем формирования отчета (экспорта).</source>
      <translation>Add a line with the date and time of the report (export).</translation>
    </message>
    <message>
      <source>Не устанавливать</source>
      <translation>Not set</translation>
    </message>
    <message>
      <source>Книжная</source>
      <translation>Portrait</translation>
    </message>
    <message>
      <source>Альбомная</source>
      <translation>Landscape</translation>
    </message>
    <message>
      <source>Наименование отчета:</source>
      <translation>Report title:</translation>
    </message>
    <message>
      <source>Дополнительные сведения:</source>
      <translation>Notes:</translation>
    </message>
    <message>
      <source>Ориентация страницы:</source>
      <translation>Page orientation:</translation>
    </message>
    <message>
      <source>Базовый размер шрифта:</source>
      <translation>Base font size:</translation>
    </message>
    <message>
      <source>Наименование листа:</source>
      <translation>Sheet name:</translation>
    </message>
    <message>
      <source>Число строк:</source>
      <translation>Rows:</translation>
    </message>
    <message>
      <source>Экспортировать все отображенные записи</source>
      <translation>Export all rows shown</translation>
    </message>
    <message>
      <source>Экспортировать выделенные записи</source>
      <translation>Export the selected rows</translation>
    </message>
    <message>
      <source>Свойства поля</source>
      <translation>Field properties</translation>
    </message>
    <message>
      <source>Наименование столбца:</source>
      <translation>Column caption:</translation>
    </message>
    <message>
      <source>Выравнивание:</source>
      <translation>Alignment:</translation>
    </message>
    <message>
      <source>Ширина:</source>
      <translation>Width:</translation>
    </message>
    <message>
      <source>Распределение сумм всех возможных комбинаций и архива тиражей одновременно</source>
      <translation>Distribution of the sums of all possible combinations and of the draws archive together</translation>
    </message>
    <message>
      <source>Вы действительно хотите сбросить список избранных фильтров?</source>
      <translation>Do you really want to reset the list of favourite filters?</translation>
    </message>
    <message>
      <source>Тип фильтра:</source>
      <translation>Filter type:</translation>
    </message>
    <message>
      <source>Количество тиражей:</source>
      <translation>Number of draws:</translation>
    </message>
    <message>
      <source>Сортировать по столбцу:</source>
      <translation>Sort by column:</translation>
    </message>
    <message>
      <source>Направление:</source>
      <translation>Direction:</translation>
    </message>
    <message>
      <source>Режим фильтра:</source>
      <translation>Filter mode:</translation>
    </message>
    <message>
      <source>Использовать режим одновременного выделения нескольких значений в списке</source>
      <translation>Select several values of the list at once</translation>
    </message>
    <message>
      <source>Режим выделения значений в списке статистики:</source>
      <translation>How values are selected in the statistics list:</translation>
    </message>
    <message>
      <source>Значения:</source>
      <translation>Values:</translation>
    </message>
    <message>
      <source>Использовать приведенные ниже коэффициенты для расчета значений "Вес"</source>
      <translation>Use the coefficients below to compute the "Weight" values</translation>
    </message>
    <message>
      <source>Остановка по:</source>
      <translation>Stop on:</translation>
    </message>
    <message>
      <source>Значение:</source>
      <translation>Value:</translation>
    </message>
    <message>
      <source>Описание методики расчета</source>
      <translation>Method description</translation>
    </message>
    <message>
      <source>График</source>
      <translation>Graph</translation>
    </message>
    <message>
      <source>Отображать метки на графиках</source>
      <translation>Show labels on the graphs</translation>
    </message>
    <message>
      <source>Менеджер избранных методов расчета статистики</source>
      <translation>Favourite statistic methods</translation>
    </message>
    <message>
      <source>Сортировать списки по названию метода</source>
      <translation>Sort the lists by method name</translation>
    </message>
    <message>
      <source>Отображать идентификатор группы { xxx } перед названием метода</source>
      <translation>Show the group code { xxx } before the method name</translation>
    </message>
    <message>
      <source>Отображать особенности метода [ YYY ] после названия метода</source>
      <translation>Show the method features [ YYY ] after the method name</translation>
    </message>
    <message>
      <source>всего %1 методов</source>
      <translation>%1 methods in all</translation>
    </message>
    <message>
      <source>Сбросить все</source>
      <translation>Clear all</translation>
    </message>
    <message>
      <source>Выбрать все</source>
      <translation>Check all</translation>
    </message>
    <message>
      <source>Сбросить группу</source>
      <translation>Clear group</translation>
    </message>
    <message>
      <source>Выбрать группу</source>
      <translation>Check group</translation>
    </message>
    <message>
      <source>Переименовать</source>
      <translation>Rename</translation>
    </message>
    <message>
      <source>Вернуть</source>
      <translation>Restore name</translation>
    </message>
    <message>
      <source>Описание</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Импорт названий</source>
      <translation>Import names</translation>
    </message>
    <message>
      <source>Экспорт названий</source>
      <translation>Export names</translation>
    </message>
    <message>
      <source>Переименование</source>
      <translation>Rename</translation>
    </message>
    <message>
      <source>Введите наименование фильтра:</source>
      <translation>Enter the filter name:</translation>
    </message>
    <message>
      <source>Свойства сценария</source>
      <translation>Scenario properties</translation>
    </message>
    <message>
      <source>Только в "%1"</source>
      <translation>Only in "%1"</translation>
    </message>
    <message>
      <source>В любом приложении Vorpan</source>
      <translation>In any Vorpan application</translation>
    </message>
    <message>
      <source>Сценарий виден всем пользователям</source>
      <translation>The scenario is visible to all users</translation>
    </message>
    <message>
      <source>Сценарий виден только мне</source>
      <translation>The scenario is visible only to me</translation>
    </message>
    <message>
      <source>Отправить</source>
      <translation>Send</translation>
    </message>
    <message>
      <source>Закрыть</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Название:</source>
      <translation>Title:</translation>
    </message>
    <message>
      <source>Автор:</source>
      <translation>Author:</translation>
    </message>
    <message>
      <source>Язык:</source>
      <translation>Language:</translation>
    </message>
    <message>
      <source>Применяемость</source>
      <translation>Applies to</translation>
    </message>
    <message>
      <source>Доступность</source>
      <translation>Visibility</translation>
    </message>
    <message>
      <source>Описание:</source>
      <translation>Description:</translation>
    </message>
    <message>
      <source>Комментарии:</source>
      <translation>Comments:</translation>
    </message>
    <message>
      <source>Начальный список комбинаций:</source>
      <translation>Starting combination list:</translation>
    </message>
    <message>
      <source>В случае неоднозначного результата после применения фильтров:</source>
      <translation>When the filters leave an ambiguous result:</translation>
    </message>
    <message>
      <source>Удалить все ставки перед выполнением (накопление только рейтинга)</source>
      <translation>Delete all stakes before the run (accumulate the ratings only)</translation>
    </message>
    <message>
      <source>Только новые ставки (пропускать те ставки, которые уже есть в списке)</source>
      <translation>New stakes only (skip stakes already in the list)</translation>
    </message>
    <message>
      <source>Фильтр %1:</source>
      <translation>Filter %1:</translation>
    </message>
    <message>
      <source>Создание нового списка комбинаций</source>
      <translation>New combination list</translation>
    </message>
    <message>
      <source>Сохранить эти параметры для генерации комбинаций "по умолчанию"</source>
      <translation>Save these settings as the "default" combination generation</translation>
    </message>
    <message>
      <source>Режим генерации списка комбинаций:</source>
      <translation>How to make the combination list:</translation>
    </message>
    <message>
      <source>Мои числа или имя файла для загрузки:</source>
      <translation>My numbers or the file to load:</translation>
    </message>
    <message>
      <source>Графики</source>
      <translation>Graphs</translation>
    </message>
    <message>
      <source>Тип графика</source>
      <translation>Graph type</translation>
    </message>
    <message>
      <source>Тиражей:</source>
      <translation>Draws:</translation>
    </message>
    <message>
      <source>Отображать метки на графике</source>
      <translation>Show labels on the graph</translation>
    </message>
    <message>
      <source>Обновить</source>
      <translation>Refresh</translation>
    </message>
    <message>
      <source>Построить графики по выбранным параметрам</source>
      <translation>Draw the graphs with the chosen settings</translation>
    </message>
    <message>
      <source>Вкладка "Графики"</source>
      <translation>"Graphs" tab</translation>
    </message>
    <message>
      <source>Скрыть / показать вкладку "Графики"</source>
      <translation>Hide / show the "Graphs" tab</translation>
    </message>
    <message>
      <source>Вызов файла справки</source>
      <translation>Open the help file</translation>
    </message>
    <message>
      <source>Не удалось открыть файл справки "%1".</source>
      <translation>Could not open the help file "%1".</translation>
    </message>
    <message>
      <source>Справочная информация</source>
      <translation>Getting started</translation>
    </message>
    <message>
      <source>Программа хранит архив тиражей, считает по нему статистики, отбирает комбинации фильтрами, выполняет сценарии фильтров как прогноз или как тест на прошлых тиражах, ведёт ваши ставки и оценивает методы, по которым они сделаны.

Начните со вкладки «Тиражи»: загрузите новые тиражи (F3), затем выберите метод статистики и отфильтруйте комбинации. Описание окон и всех методов есть в справке (F1).</source>
      <translation>The program keeps the draws archive, computes statistics over it, selects combinations with filters, runs filter scenarios as a forecast or as a back-test on past draws, keeps your stakes and rates the methods they were made by.

Start on the "Draws" tab: download the new draws (F3), then choose a statistic method and filter the combinations. The windows and all the methods are described in the help (F1).</translation>
    </message>
    <message>
      <source>Сайт программы</source>
      <translation>Program website</translation>
    </message>
    <message>
      <source>Форум пользователей</source>
      <translation>User forum</translation>
    </message>
    <message>
      <source>Больше не показывать данный диалог</source>
      <translation>Do not show this dialog again</translation>
    </message>
    <message>
      <source>Языковый модуль "%1" не найден!</source>
      <translation>Language module "%1" not found!</translation>
    </message>
    <message>
      <source>Вкладка "Схема"</source>
      <translation>"Layout" tab</translation>
    </message>
    <message>
      <source>Скрыть / показать вкладку "Схема выпадения номеров"</source>
      <translation>Hide / show the "Number layout" tab</translation>
    </message>
    <message>
      <source>Пересчитать схему</source>
      <translation>Recompute the layout</translation>
    </message>
    <message>
      <source>Пересчитать таблицы сравнения</source>
      <translation>Recompute the comparison tables</translation>
    </message>
    <message>
      <source>Градиентная раскраска схемы</source>
      <translation>Gradient layout colours</translation>
    </message>
    <message>
      <source>Градиентная раскраска схемы выпадения номеров</source>
      <translation>Colour the number layout with a gradient</translation>
    </message>
    <message>
      <source>Экспорт схемы в Microsoft Excel</source>
      <translation>Export the layout to Microsoft Excel</translation>
    </message>
    <message>
      <source>Схема</source>
      <translation>Layout</translation>
    </message>
    <message>
      <source>Построение схемы выпадения номеров...</source>
      <translation>Building the number layout...</translation>
    </message>
    <message>
      <source>Добавление мультиставки</source>
      <translation>Add a multi-stake</translation>
    </message>
    <message>
      <source>Номер тиража</source>
      <translation>Draw number</translation>
    </message>
    <message>
      <source>Имя или адрес сервера:</source>
      <translation>Server name or address:</translation>
    </message>
    <message>
      <source>Порт:</source>
      <translation>Port:</translation>
    </message>
    <message>
      <source>Имя пользователя:</source>
      <translation>User name:</translation>
    </message>
    <message>
      <source>Пароль:</source>
      <translation>Password:</translation>
    </message>
    <message>
      <source>Хранилище паролей недоступно: пароль будет храниться только до завершения программы.</source>
      <translation>No password store is available: the password is kept only until the program ends.</translation>
    </message>
    <message>
      <source>Отмена</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Обновить рейтинг</source>
      <translation>Refresh ratings</translation>
    </message>
    <message>
      <source>Экспорт рейтинга в CSV-файл</source>
      <translation>Export ratings to a CSV file</translation>
    </message>
    <message>
      <source>Экспорт рейтинга в Microsoft Excel</source>
      <translation>Export ratings to Microsoft Excel</translation>
    </message>
    <message>
      <source>Добавить в сценарий</source>
      <translation>Add to scenario</translation>
    </message>
    <message>
      <source>CSV-файлы (*.csv)</source>
      <translation>CSV files (*.csv)</translation>
    </message>
    <message>
      <source>Пересчитать рейтинг по текущим данным</source>
      <translation>Recompute the ratings from the current data</translation>
    </message>
    <message>
      <source>Добавление регулярной ставки</source>
      <translation>Add a regular stake</translation>
    </message>
    <message>
      <source>Использовать постоянную стартовую комбинацию:</source>
      <translation>Use a fixed starting combination:</translation>
    </message>
    <message>
      <source>Использовать данные предыдущего тиража</source>
      <translation>Use the previous draw</translation>
    </message>
    <message>
      <source>Шаг изменения элементов комбинации</source>
      <translation>Step by which the combination numbers change</translation>
    </message>
    <message>
      <source>Шаг:</source>
      <translation>Step:</translation>
    </message>
    <message>
      <source>Введена некорректная комбинация!</source>
      <translation>The combination entered is not valid!</translation>
    </message>
    <message>
      <source>Запись с таким комментарией уже присутствует в списке!
Выберите другой комментарий.</source>
      <translation>An entry with this comment is already in the list!
Choose another comment.</translation>
    </message>
    <message>
      <source>Количество тиражей, просматриваемых "в глубину" для поиска совпадений</source>
      <translation>Number of earlier draws searched "in depth" for matches</translation>
    </message>
    <message>
      <source>Рассчитать</source>
      <translation>Compute</translation>
    </message>
    <message>
      <source>Тираж</source>
      <translation>Draw</translation>
    </message>
    <message>
      <source>Кол-во повторов</source>
      <translation>Repeats</translation>
    </message>
    <message>
      <source>Список тиражей</source>
      <translation>Draws list</translation>
    </message>
    <message>
      <source>Сценарий</source>
      <translation>Scenario</translation>
    </message>
    <message>
      <source>Добавить сценарий</source>
      <translation>Add scenario</translation>
    </message>
    <message>
      <source>Добавить фильтры</source>
      <translation>Add filters</translation>
    </message>
    <message>
      <source>Добавить разделитель</source>
      <translation>Add separator</translation>
    </message>
    <message>
      <source>Клонировать</source>
      <translation>Clone</translation>
    </message>
    <message>
      <source>Удалить все</source>
      <translation>Delete all</translation>
    </message>
    <message>
      <source>Переместить вверх</source>
      <translation>Move up</translation>
    </message>
    <message>
      <source>Переместить вниз</source>
      <translation>Move down</translation>
    </message>
    <message>
      <source>Журнал выполнения сценария</source>
      <translation>Scenario run log</translation>
    </message>
    <message>
      <source>Создание подробного журнала выполнения сценария для анализа его работы</source>
      <translation>Write a detailed log of the scenario run to analyse how it works</translation>
    </message>
    <message>
      <source>Удалить журналы выполнения сценариев</source>
      <translation>Delete scenario run logs</translation>
    </message>
    <message>
      <source>Удалить файлы журналов выполнения сценария</source>
      <translation>Delete the scenario run log files</translation>
    </message>
    <message>
      <source>Открыть сценарий</source>
      <translation>Open scenario</translation>
    </message>
    <message>
      <source>Сохранить сценарий</source>
      <translation>Save scenario</translation>
    </message>
    <message>
      <source>Online каталог сценариев</source>
      <translation>Online scenario catalog</translation>
    </message>
    <message>
      <source>Скрыть / показать online каталог сценариев</source>
      <translation>Hide / show the online scenario catalog</translation>
    </message>
    <message>
      <source>Загрузить список сценариев online каталога</source>
      <translation>Load the list of scenarios of the online catalog</translation>
    </message>
    <message>
      <source>Загрузить в рабочий сценарий</source>
      <translation>Load into working scenario</translation>
    </message>
    <message>
      <source>Заменить рабочий сценарий выделенным сценарием каталога</source>
      <translation>Replace the working scenario with the selected catalog scenario</translation>
    </message>
    <message>
      <source>Опубликовать рабочий сценарий...</source>
      <translation>Publish working scenario...</translation>
    </message>
    <message>
      <source>Опубликовать рабочий сценарий в online каталоге</source>
      <translation>Publish the working scenario in the online catalog</translation>
    </message>
    <message>
      <source>Заменить выделенный сценарий...</source>
      <translation>Replace selected scenario...</translation>
    </message>
    <message>
      <source>Заменить выделенный свой сценарий каталога рабочим сценарием</source>
      <translation>Replace your selected catalog scenario with the working scenario</translation>
    </message>
    <message>
      <source>Удалить из каталога</source>
      <translation>Delete from catalog</translation>
    </message>
    <message>
      <source>Удалить свой сценарий из online каталога</source>
      <translation>Delete your scenario from the online catalog</translation>
    </message>
    <message>
      <source>Показать свойства выделенного сценария</source>
      <translation>Show the properties of the selected scenario</translation>
    </message>
    <message>
      <source>Оценки пользователей</source>
      <translation>User ratings</translation>
    </message>
    <message>
      <source>Показать оценки выделенного сценария</source>
      <translation>Show the ratings of the selected scenario</translation>
    </message>
    <message>
      <source>Удалить оценку</source>
      <translation>Remove rating</translation>
    </message>
    <message>
      <source>Удалить свою оценку выделенного сценария</source>
      <translation>Remove your rating of the selected scenario</translation>
    </message>
    <message>
      <source>Скрыть сценарий</source>
      <translation>Hide scenario</translation>
    </message>
    <message>
      <source>Данные пользователя...</source>
      <translation>User details...</translation>
    </message>
    <message>
      <source>Имя и e-mail, которые передаются online каталогам</source>
      <translation>The name and e-mail sent to the online catalogs</translation>
    </message>
    <message>
      <source>Загрузка online-каталога сценариев...</source>
      <translation>Loading the online scenario catalog...</translation>
    </message>
    <message>
      <source>Ошибка загрузки каталога online-сценариев!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading the online scenario catalog!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка загрузки online-сценария!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading the online scenario!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Скачивание сценария из online-каталога...</source>
      <translation>Downloading the scenario from the online catalog...</translation>
    </message>
    <message>
      <source>Проверка названия сценария...</source>
      <translation>Checking the scenario title...</translation>
    </message>
    <message>
      <source>Ошибка проверки уникальности online-сценария!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error checking that the online scenario title is unique!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Сохранение сценария в базе данных...</source>
      <translation>Saving the scenario in the database...</translation>
    </message>
    <message>
      <source>Ошибка публикации online-сценария!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error publishing the online scenario!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Вы действительно хотите удалить сценарий "%1"?</source>
      <translation>Do you really want to delete the scenario "%1"?</translation>
    </message>
    <message>
      <source>Удаление сценария из базы данных...</source>
      <translation>Deleting the scenario from the database...</translation>
    </message>
    <message>
      <source>Ошибка удаления online-сценария из базы данных!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error deleting the online scenario from the database!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Отправка оценки на сервер...</source>
      <translation>Sending the rating to the server...</translation>
    </message>
    <message>
      <source>Ошибка сохранения оценки online-сценария!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error saving the rating of the online scenario!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка просмотра свойств online-сценария!<byte value="xd" /><byte value="xd" />%1</source>
      <translation>Error viewing the properties of the online scenario!<byte value="xd" /><byte value="xd" />%1</translation>
    </message>
    <message>
      <source>Загрузка списка оценок...</source>
      <translation>Loading the ratings...</translation>
    </message>
    <message>
      <source>Ошибка просмотра оценок online-сценария!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error viewing the ratings of the online scenario!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Online каталог сценариев:</source>
      <translation>Online scenario catalog:</translation>
    </message>
    <message>
      <source>Прогноз</source>
      <translation>Forecast</translation>
    </message>
    <message>
      <source>Выполнить сценарий для текущего тиража и смещения</source>
      <translation>Run the scenario for the current draw and offset</translation>
    </message>
    <message>
      <source>Тест</source>
      <translation>Back-test</translation>
    </message>
    <message>
      <source>Тестирование сценария на основе результатов предыдуших тиражей</source>
      <translation>Back-test the scenario on the results of past draws</translation>
    </message>
    <message>
      <source>Стоп</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Остановить выполнение сценария</source>
      <translation>Stop the scenario run</translation>
    </message>
    <message>
      <source>Остановить выполнение сценария?</source>
      <translation>Stop the scenario run?</translation>
    </message>
    <message>
      <source>Параметры</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>Формулы шинковки</source>
      <translation>Shredding formulas</translation>
    </message>
    <message>
      <source>Выход</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>Выделять каналы в списке тиражей</source>
      <translation>Highlight channels in the draws list</translation>
    </message>
    <message>
      <source>Выделять каналы в списке комбинаций</source>
      <translation>Highlight channels in the combination list</translation>
    </message>
    <message>
      <source>Автоматическое обновление</source>
      <translation>Automatic updates</translation>
    </message>
    <message>
      <source>Методы шинковки</source>
      <translation>Shredding methods</translation>
    </message>
    <message>
      <source>Формула %1:</source>
      <translation>Formula %1:</translation>
    </message>
    <message>
      <source>Используемая формула</source>
      <translation>The formula used</translation>
    </message>
    <message>
      <source>Количество используемых знаков после запятой</source>
      <translation>Number of decimal places used</translation>
    </message>
    <message>
      <source>Используемые переменные:
n1, n2, n3, ..., nX - числа текущего тиража
p1, p2, p3, ..., pX - числа предыдущего тиража</source>
      <translation>Variables:
n1, n2, n3, ..., nX - numbers of the current draw
p1, p2, p3, ..., pX - numbers of the previous draw</translation>
    </message>
    <message>
      <source>Проверить ставки</source>
      <translation>Check stakes</translation>
    </message>
    <message>
      <source>Журналы ставок</source>
      <translation>Stake logs</translation>
    </message>
    <message>
      <source>Удалить журналы ставок</source>
      <translation>Delete stake logs</translation>
    </message>
    <message>
      <source>Проверять ставки после каждой строки сценария</source>
      <translation>Check stakes after every scenario line</translation>
    </message>
    <message>
      <source>Суммарный профит по тиражам</source>
      <translation>Total profit by draw</translation>
    </message>
    <message>
      <source>Сделать ставку</source>
      <translation>Make a stake</translation>
    </message>
    <message>
      <source>Сделать случайную ставку</source>
      <translation>Make a random stake</translation>
    </message>
    <message>
      <source>Сделать ставки для выделенных комбинаций</source>
      <translation>Make stakes of the selected combinations</translation>
    </message>
    <message>
      <source>Сделать ставки для всех комбинаций</source>
      <translation>Make stakes of all combinations</translation>
    </message>
    <message>
      <source>Удалить ставку</source>
      <translation>Delete stake</translation>
    </message>
    <message>
      <source>Удалить по условию</source>
      <translation>Delete by condition</translation>
    </message>
    <message>
      <source>Удалить все ставки</source>
      <translation>Delete all stakes</translation>
    </message>
    <message>
      <source>Прокручивать список при добавлении</source>
      <translation>Scroll the list while adding</translation>
    </message>
    <message>
      <source>Экспорт ставок в Microsoft Excel</source>
      <translation>Export stakes to Microsoft Excel</translation>
    </message>
    <message>
      <source>Добавление ставки</source>
      <translation>Add a stake</translation>
    </message>
    <message>
      <source>Номер первого тиража</source>
      <translation>First draw number</translation>
    </message>
    <message>
      <source>Количество тиражей, на которые нужно сделать ставку (начиная с указанного)</source>
      <translation>Number of draws to stake on (from the one given)</translation>
    </message>
    <message>
      <source>Ставка:</source>
      <translation>Stake:</translation>
    </message>
    <message>
      <source>Сумма введенных чисел</source>
      <translation>Sum of the numbers entered</translation>
    </message>
    <message>
      <source>Сумма:</source>
      <translation>Sum:</translation>
    </message>
    <message>
      <source>Комментарий к ставке</source>
      <translation>Stake comment</translation>
    </message>
    <message>
      <source>Удаление по условию</source>
      <translation>Delete by condition</translation>
    </message>
    <message>
      <source>Выберите условие:</source>
      <translation>Condition:</translation>
    </message>
    <message>
      <source>Удалить ставки</source>
      <translation>Delete the stakes</translation>
    </message>
    <message>
      <source>Использовать сравнение с полным набором комбинаций</source>
      <translation>Compare with the full set of combinations</translation>
    </message>
    <message>
      <source>График идеального распределения</source>
      <translation>Ideal distribution graph</translation>
    </message>
    <message>
      <source>Избранные статистики</source>
      <translation>Favourite statistics</translation>
    </message>
    <message>
      <source>Все доступные статистики</source>
      <translation>All statistics</translation>
    </message>
    <message>
      <source>Описание статистики</source>
      <translation>Statistic description</translation>
    </message>
    <message>
      <source>Экспорт статистики в Microsoft Excel</source>
      <translation>Export statistics to Microsoft Excel</translation>
    </message>
    <message>
      <source>Создание графиков...</source>
      <translation>Drawing the graphs...</translation>
    </message>
    <message>
      <source>Система</source>
      <translation>System</translation>
    </message>
    <message>
      <source>Открыть ссылку в браузере</source>
      <translation>Open the link in the browser</translation>
    </message>
    <message>
      <source>Список комбинаций системы</source>
      <translation>The system's combinations</translation>
    </message>
    <message>
      <source>Создать систему...</source>
      <translation>Create system...</translation>
    </message>
    <message>
      <source>Построить список комбинаций поиском покрытия</source>
      <translation>Build the combination list by a covering search</translation>
    </message>
    <message>
      <source>Закрыть окно</source>
      <translation>Close the window</translation>
    </message>
    <message>
      <source>Наименование:</source>
      <translation>Title:</translation>
    </message>
    <message>
      <source>Название системы</source>
      <translation>System title</translation>
    </message>
    <message>
      <source>Числа:</source>
      <translation>Numbers:</translation>
    </message>
    <message>
      <source>Количество используемых чисел</source>
      <translation>How many numbers are used</translation>
    </message>
    <message>
      <source>Длина:</source>
      <translation>Length:</translation>
    </message>
    <message>
      <source>Длина одной комбинации</source>
      <translation>Length of one combination</translation>
    </message>
    <message>
      <source>Блок:</source>
      <translation>Block:</translation>
    </message>
    <message>
      <source>Длина блока</source>
      <translation>Block length</translation>
    </message>
    <message>
      <source>Комбинаций:</source>
      <translation>Combinations:</translation>
    </message>
    <message>
      <source>Количество комбинаций в списке</source>
      <translation>Number of combinations in the list</translation>
    </message>
    <message>
      <source>Описание системы</source>
      <translation>System description</translation>
    </message>
    <message>
      <source>Автор системы</source>
      <translation>System author</translation>
    </message>
    <message>
      <source>Ссылка:</source>
      <translation>Link:</translation>
    </message>
    <message>
      <source>Ссылка на интернет-ресурс</source>
      <translation>Link to a web page</translation>
    </message>
    <message>
      <source>Создана:</source>
      <translation>Created:</translation>
    </message>
    <message>
      <source>Время создания системы</source>
      <translation>When the system was created</translation>
    </message>
    <message>
      <source>Загрузок:</source>
      <translation>Downloads:</translation>
    </message>
    <message>
      <source>Количество загрузок пользователями</source>
      <translation>Number of downloads by users</translation>
    </message>
    <message>
      <source>Последняя:</source>
      <translation>Last:</translation>
    </message>
    <message>
      <source>Время последней загрузки</source>
      <translation>Time of the last download</translation>
    </message>
    <message>
      <source>Список комбинаций:</source>
      <translation>Combinations:</translation>
    </message>
    <message>
      <source>Ошибка построения системы!

%1</source>
      <translation>Error building the system!

%1</translation>
    </message>
    <message>
      <source>Копировать в буфер обмена</source>
      <translation>Copy to clipboard</translation>
    </message>
    <message>
      <source>Вставить из буфера обмена</source>
      <translation>Paste from clipboard</translation>
    </message>
    <message>
      <source>Cистемная игра по списку системы</source>
      <translation>System play of the system's list</translation>
    </message>
    <message>
      <source>Системная игра по всем комбинациям выбранной системы (даже если их нет в списке комбинаций)</source>
      <translation>System play of all combinations of the chosen system (even those not in the combination list)</translation>
    </message>
    <message>
      <source>Cистемная игра по списку комбинаций</source>
      <translation>System play of the combination list</translation>
    </message>
    <message>
      <source>Системная игра только по комбинациям, которые есть и в системе и в списке комбинаций</source>
      <translation>System play of only the combinations both in the system and in the combination list</translation>
    </message>
    <message>
      <source>Системная игра</source>
      <translation>System play</translation>
    </message>
    <message>
      <source>Скрыть / показать вкладку "Системы" и команды системной игры</source>
      <translation>Hide / show the "Systems" tab and the system play commands</translation>
    </message>
    <message>
      <source>Новая система...</source>
      <translation>New system...</translation>
    </message>
    <message>
      <source>Создать новую систему и сохранить её на компьютере</source>
      <translation>Create a new system and save it on the computer</translation>
    </message>
    <message>
      <source>Свойства системы</source>
      <translation>System properties</translation>
    </message>
    <message>
      <source>Показать выделенную систему</source>
      <translation>Show the selected system</translation>
    </message>
    <message>
      <source>Удалить систему</source>
      <translation>Delete system</translation>
    </message>
    <message>
      <source>Удалить выделенную систему с компьютера</source>
      <translation>Delete the selected system from the computer</translation>
    </message>
    <message>
      <source>Загрузить список систем online каталога</source>
      <translation>Load the list of systems of the online catalog</translation>
    </message>
    <message>
      <source>Загрузить</source>
      <translation>Download</translation>
    </message>
    <message>
      <source>Загрузить выделенные системы каталога на компьютер</source>
      <translation>Download the selected catalog systems to the computer</translation>
    </message>
    <message>
      <source>Добавить в каталог...</source>
      <translation>Add to catalog...</translation>
    </message>
    <message>
      <source>Добавить новую систему в online каталог</source>
      <translation>Add a new system to the online catalog</translation>
    </message>
    <message>
      <source>Свойства...</source>
      <translation>Properties...</translation>
    </message>
    <message>
      <source>Свойства выделенной системы</source>
      <translation>Properties of the selected system</translation>
    </message>
    <message>
      <source>Удалить свою систему из online каталога</source>
      <translation>Delete your system from the online catalog</translation>
    </message>
    <message>
      <source>Загрузка списка систем...</source>
      <translation>Loading the list of systems...</translation>
    </message>
    <message>
      <source>Система %1 уже есть на компьютере. Заменить её?</source>
      <translation>The system %1 is already on the computer. Replace it?</translation>
    </message>
    <message>
      <source>Сохранение %1...</source>
      <translation>Saving %1...</translation>
    </message>
    <message>
      <source>Ошибка сохранения системы!

</source>
      <translation>Error saving the system!

</translation>
    </message>
    <message>
      <source>Ошибка загрузки системы!

</source>
      <translation>Error loading the system!

</translation>
    </message>
    <message>
      <source>Удаление %1...</source>
      <translation>Deleting %1...</translation>
    </message>
    <message>
      <source>Ошибка удаления системы!

</source>
      <translation>Error deleting the system!

</translation>
    </message>
    <message>
      <source>Ошибка загрузки списка систем!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading the list of systems!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Загрузка %1...</source>
      <translation>Loading %1...</translation>
    </message>
    <message>
      <source>Ошибка загрузки системы #%1!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading system #%1!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка добавления системы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error adding the system!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка изменения системы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error changing the system!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Вы можете удалять только свои системы!</source>
      <translation>You can delete only your own systems!</translation>
    </message>
    <message>
      <source>Вы действительно хотите удалить систему %1?</source>
      <translation>Do you really want to delete the system %1?</translation>
    </message>
    <message>
      <source>Ошибка удаления системы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error deleting the system!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Вкладка "Регуляры"</source>
      <translation>"Regular stakes" tab</translation>
    </message>
    <message>
      <source>Скрыть / показать вкладку "Регулярные ставки"</source>
      <translation>Hide / show the "Regular stakes" tab</translation>
    </message>
    <message>
      <source>Добавить регулярную ставку</source>
      <translation>Add a regular stake</translation>
    </message>
    <message>
      <source>Добавить регулярную табличную ставку</source>
      <translation>Add a regular table stake</translation>
    </message>
    <message>
      <source>Удалить регулярную ставку</source>
      <translation>Delete regular stake</translation>
    </message>
    <message>
      <source>Удалить выделенные регулярные табличные ставки</source>
      <translation>Delete the selected regular table stakes</translation>
    </message>
    <message>
      <source>Сделать ставку по регуляру</source>
      <translation>Stake by regular</translation>
    </message>
    <message>
      <source>Создать ставку по выделенному регуляру</source>
      <translation>Make a stake by the selected regular stake</translation>
    </message>
    <message>
      <source>Тест регуляров</source>
      <translation>Test regular stakes</translation>
    </message>
    <message>
      <source>Тестирование регулярных ставок</source>
      <translation>Test the regular stakes</translation>
    </message>
    <message>
      <source>Создание регулярных ставок...</source>
      <translation>Making regular stakes...</translation>
    </message>
    <message>
      <source>Удаление регулярных ставок...</source>
      <translation>Deleting regular stakes...</translation>
    </message>
    <message>
      <source>Панель инструментов</source>
      <translation>Toolbar</translation>
    </message>
    <message>
      <source>Поиск обновлений</source>
      <translation>Check for updates</translation>
    </message>
    <message>
      <source>Поиск и установка обновлений программы</source>
      <translation>Find and install program updates</translation>
    </message>
    <message>
      <source>Программа установлена в папку только для чтения: обновления устанавливаются средствами системы.</source>
      <translation>The program is installed in a read-only folder: updates are installed by the system's own tools.</translation>
    </message>
    <message>
      <source>Найдена новая версия программы</source>
      <translation>A new program version is available</translation>
    </message>
    <message>
      <source>Текущая версия программы:</source>
      <translation>Current version:</translation>
    </message>
    <message>
      <source>Новая версия программы:</source>
      <translation>New version:</translation>
    </message>
    <message>
      <source>Установить</source>
      <translation>Install</translation>
    </message>
    <message>
      <source>Описание версии:</source>
      <translation>What's new:</translation>
    </message>
    <message>
      <source>Пересчитать статистику по выбранным параметрам</source>
      <translation>Recompute the statistics with the chosen settings</translation>
    </message>
    <message>
      <source>График по дням недели</source>
      <translation>Graph by weekday</translation>
    </message>
    <message>
      <source>Режим графика на вкладке "дни недели"</source>
      <translation>Graph mode on the "Weekdays" tab</translation>
    </message>
    <message>
      <source>График / диаграмма</source>
      <translation>Graph / chart</translation>
    </message>
    <message>
      <source>Вид графика на вкладке "Дни недели"</source>
      <translation>Graph style on the "Weekdays" tab</translation>
    </message>
    <message>
      <source>Вкладка "Неделя"</source>
      <translation>"Week" tab</translation>
    </message>
    <message>
      <source>Скрыть / показать вкладку "Неделя"</source>
      <translation>Hide / show the "Week" tab</translation>
    </message>
  </context>
</TS>
