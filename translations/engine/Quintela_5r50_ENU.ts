<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
  <context>
    <name>Quintela</name>
    <message>
      <source>Удаление файлов</source>
      <translation>Deleting files</translation>
    </message>
    <message>
      <source>файл не найден</source>
      <translation>file not found</translation>
    </message>
    <message>
      <source>Создание папки</source>
      <translation>Creating folder</translation>
    </message>
    <message>
      <source>папка уже существует</source>
      <translation>folder already exists</translation>
    </message>
    <message>
      <source>Удаление папки</source>
      <translation>Deleting folder</translation>
    </message>
    <message>
      <source>папка не найдена</source>
      <translation>folder not found</translation>
    </message>
    <message>
      <source>файл уже существует</source>
      <translation>file already exists</translation>
    </message>
    <message>
      <source>Копирование файлов</source>
      <translation>Copying files</translation>
    </message>
    <message>
      <source>Перемещение файлов</source>
      <translation>Moving files</translation>
    </message>
    <message>
      <source>Повторы каналов в нескольких тиражах подряд</source>
      <translation>Channel repeats in several draws in a row</translation>
    </message>
    <message>
      <source>Интервалы между повторениями каналов</source>
      <translation>Intervals between channel repeats</translation>
    </message>
    <message>
      <source>Повторы чисел в нескольких тиражах подряд</source>
      <translation>Number repeats in several draws in a row</translation>
    </message>
    <message>
      <source>Интервалы между повторениями чисел</source>
      <translation>Intervals between number repeats</translation>
    </message>
    <message>
      <source>Повторы сегментов в нескольких тиражах подряд</source>
      <translation>Segment repeats in several draws in a row</translation>
    </message>
    <message>
      <source>Интервалы между повторениями сегментов</source>
      <translation>Intervals between segment repeats</translation>
    </message>
    <message>
      <source>Номер тиража:</source>
      <translation>Draw number:</translation>
    </message>
    <message>
      <source>Дата тиража:</source>
      <translation>Draw date:</translation>
    </message>
    <message>
      <source>Ошибка загрузки архива тиражей с сайта: "%s"<byte value="xd" /><byte value="xd" />Повторить попытку?</source>
      <translation>Error downloading the draws archive from the site: "%s"<byte value="xd" /><byte value="xd" />Try again?</translation>
    </message>
    <message>
      <source>Загрузка тиражей </source>
      <translation>Downloading draws </translation>
    </message>
    <message>
      <source>Сохранение файла тиражей...</source>
      <translation>Saving the draws file...</translation>
    </message>
    <message>
      <source>Ошибка</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Загрузка архива тиражей...</source>
      <translation>Downloading the draws archive...</translation>
    </message>
    <message>
      <source>Страница результатов за </source>
      <translation>The results page for </translation>
    </message>
    <message>
      <source> содержит недопустимые номера тиража; тиражи этого дня не сохранены</source>
      <translation> contains invalid draw numbers; the draws of this day were not saved</translation>
    </message>
    <message>
      <source>Генерация новых строк в сценарии...</source>
      <translation>Generating new scenario lines...</translation>
    </message>
    <message>
      <source>Количество тестов должно быть от 1 до </source>
      <translation>The number of tests must be from 1 to </translation>
    </message>
    <message>
      <source>Создание ставок по регулярным табличным ставкам...</source>
      <translation>Creating stakes from the regular table stakes...</translation>
    </message>
    <message>
      <source>Создание ставок...</source>
      <translation>Making stakes...</translation>
    </message>
    <message>
      <source>Выполнение сценария...</source>
      <translation>Running the scenario...</translation>
    </message>
    <message>
      <source>Сценарий завершен!</source>
      <translation>Scenario finished!</translation>
    </message>
    <message>
      <source>Строка </source>
      <translation>Line </translation>
    </message>
    <message>
      <source>Весь сценарий</source>
      <translation>Whole scenario</translation>
    </message>
    <message>
      <source>Ошибка в формуле </source>
      <translation>Error in formula </translation>
    </message>
    <message>
      <source>Создание ставки...</source>
      <translation>Creating stake...</translation>
    </message>
    <message>
      <source>Проверка результатов ставок...</source>
      <translation>Checking stake results...</translation>
    </message>
    <message>
      <source>Ошибка проверки ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error checking stakes!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Создание графиков...</source>
      <translation>Drawing the graphs...</translation>
    </message>
    <message>
      <source>Ошибка загрузки параметров программы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading program settings!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка запуска программы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error starting the program!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка инициализации программы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error initializing the program!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Обновить список тиражей?<byte value="xd" /><byte value="xd" />Для выполнения обновления необходимо действующее подключение к сети Интернет.</source>
      <translation>Update the draws list?<byte value="xd" /><byte value="xd" />The update needs a working Internet connection.</translation>
    </message>
    <message>
      <source>Подождите пожалуйста...</source>
      <translation>Please wait...</translation>
    </message>
    <message>
      <source>Тираж</source>
      <translation>Draw</translation>
    </message>
    <message>
      <source>Дата тиража</source>
      <translation>Draw date</translation>
    </message>
    <message>
      <source>Введена некорректная комбинация!</source>
      <translation>The combination entered is not valid!</translation>
    </message>
    <message>
      <source>Тип</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Название</source>
      <translation>Title</translation>
    </message>
    <message>
      <source>Автор</source>
      <translation>Author</translation>
    </message>
    <message>
      <source>Программа</source>
      <translation>Program</translation>
    </message>
    <message>
      <source>Версия</source>
      <translation>Version</translation>
    </message>
    <message>
      <source>Язык</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>Создан</source>
      <translation>Created</translation>
    </message>
    <message>
      <source>Рейтинг</source>
      <translation>Ratings</translation>
    </message>
    <message>
      <source>Оценок</source>
      <translation>Votes</translation>
    </message>
    <message>
      <source>Ваша оценка</source>
      <translation>Your rating</translation>
    </message>
    <message>
      <source>Загрузок</source>
      <translation>Downloads</translation>
    </message>
    <message>
      <source>Последняя</source>
      <translation>Last</translation>
    </message>
    <message>
      <source>Комментарии</source>
      <translation>Comments</translation>
    </message>
    <message>
      <source>Скрытый</source>
      <translation>Hidden</translation>
    </message>
    <message>
      <source>Мой</source>
      <translation>Mine</translation>
    </message>
    <message>
      <source>Общий</source>
      <translation>Shared</translation>
    </message>
    <message>
      <source>Универсальный</source>
      <translation>Universal</translation>
    </message>
    <message>
      <source>Имя</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Оценка</source>
      <translation>Rating</translation>
    </message>
    <message>
      <source>Дата</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>Числа</source>
      <translation>Numbers</translation>
    </message>
    <message>
      <source>Блок</source>
      <translation>Block</translation>
    </message>
    <message>
      <source>Комбинаций</source>
      <translation>Combinations</translation>
    </message>
    <message>
      <source>Дата создания</source>
      <translation>Created</translation>
    </message>
    <message>
      <source>Статус</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Ссылка</source>
      <translation>Link</translation>
    </message>
    <message>
      <source>Загружена</source>
      <translation>Downloaded</translation>
    </message>
    <message>
      <source>Ответ каталога неполон: после "%1" нет "%2"</source>
      <translation>The catalog reply is incomplete: "%1" is not followed by "%2"</translation>
    </message>
    <message>
      <source>Скрытые</source>
      <translation>Hidden</translation>
    </message>
    <message>
      <source>Все, включая скрытые</source>
      <translation>All, including hidden</translation>
    </message>
    <message>
      <source>Все, кроме скрытых (по умолчанию)</source>
      <translation>All except hidden (default)</translation>
    </message>
    <message>
      <source>Только мои</source>
      <translation>Mine only</translation>
    </message>
    <message>
      <source>Только публичные</source>
      <translation>Public only</translation>
    </message>
    <message>
      <source>С моими оценками</source>
      <translation>Rated by me</translation>
    </message>
    <message>
      <source>Без моих оценок</source>
      <translation>Not rated by me</translation>
    </message>
    <message>
      <source>Новые (24 часа с момента публикации)</source>
      <translation>New (24 hours since publication)</translation>
    </message>
    <message>
      <source>Название сценария должно быть указано обязательно!</source>
      <translation>The scenario title is required!</translation>
    </message>
    <message>
      <source>Сценарий с таким названием уже существует!<byte value="xd" />Выберите другое название.</source>
      <translation>A scenario with this title already exists!<byte value="xd" />Choose another title.</translation>
    </message>
    <message>
      <source>Имя автора должно быть указано обязательно!</source>
      <translation>The author's name is required!</translation>
    </message>
    <message>
      <source>Последние тиражи</source>
      <translation>Last draws</translation>
    </message>
    <message>
      <source>Удаление выделенных комбинаций...</source>
      <translation>Deleting the selected combinations...</translation>
    </message>
    <message>
      <source>Выделенные комбинации</source>
      <translation>Selected combinations</translation>
    </message>
    <message>
      <source>Ошибка чтения файла</source>
      <translation>Error reading file</translation>
    </message>
    <message>
      <source>Ошибка записи в файл</source>
      <translation>Error writing file</translation>
    </message>
    <message>
      <source>Загрузка файла</source>
      <translation>Loading file</translation>
    </message>
    <message>
      <source>Сохранение файла</source>
      <translation>Saving file</translation>
    </message>
    <message>
      <source>Файлы комбинаций (*.lcv)|*.lcv</source>
      <translation>Combination files (*.lcv)|*.lcv</translation>
    </message>
    <message>
      <source>Фильтрация комбинаций...</source>
      <translation>Filtering combinations...</translation>
    </message>
    <message>
      <source>Генерация возможных комбинаций...</source>
      <translation>Generating possible combinations...</translation>
    </message>
    <message>
      <source>Ошибка генерации файла комбинаций!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error generating the combinations file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Примененные фильтры</source>
      <translation>Applied filters</translation>
    </message>
    <message>
      <source>Значения</source>
      <translation>Values</translation>
    </message>
    <message>
      <source>Отмена последней операции</source>
      <translation>Undo last operation</translation>
    </message>
    <message>
      <source>В текущем списке комбинаций содержится </source>
      <translation>The current combinations list contains </translation>
    </message>
    <message>
      <source> уникальных номеров</source>
      <translation> unique numbers</translation>
    </message>
    <message>
      <source>№ п.п.</source>
      <translation>No.</translation>
    </message>
    <message>
      <source>Полный список (все возможные для данного лото варианты)</source>
      <translation>Full list (all combinations possible for this lottery)</translation>
    </message>
    <message>
      <source>Мои числа - должно присутствовать любое из указанных</source>
      <translation>My numbers - any of the given numbers must be present</translation>
    </message>
    <message>
      <source>Мои числа - комбинации только из списка указанных</source>
      <translation>My numbers - combinations of the given numbers only</translation>
    </message>
    <message>
      <source>Мои числа - исключить комбинации с любым из указанных</source>
      <translation>My numbers - exclude combinations with any of the given numbers</translation>
    </message>
    <message>
      <source>Загрузить список из заранее подготовленного CSV-файла</source>
      <translation>Load the list from a prepared CSV file</translation>
    </message>
    <message>
      <source>В выделенном диапазоне нет значений для фильтра!</source>
      <translation>There are no values for the filter in the selected range!</translation>
    </message>
    <message>
      <source>) не помещается в 32 бита</source>
      <translation>) does not fit into 32 bits</translation>
    </message>
    <message>
      <source>Число вариантов не помещается в 32 бита</source>
      <translation>The number of variants does not fit into 32 bits</translation>
    </message>
    <message>
      <source>" - некорректная дата</source>
      <translation>" - invalid date</translation>
    </message>
    <message>
      <source>Некорректная комбинация: "</source>
      <translation>Invalid combination: "</translation>
    </message>
    <message>
      <source>Файл не найден.</source>
      <translation>File not found.</translation>
    </message>
    <message>
      <source>В файле нет параметров экспорта.</source>
      <translation>The file has no export settings.</translation>
    </message>
    <message>
      <source>Файлы параметров экспорта (*.exp)|*.exp|Все файлы (*.*)|*.*</source>
      <translation>Export settings files (*.exp)|*.exp|All files (*.*)|*.*</translation>
    </message>
    <message>
      <source>Ошибка экспорта данных в Microsoft Excel!<byte value="xd" /></source>
      <translation>Error exporting data to Microsoft Excel!<byte value="xd" /></translation>
    </message>
    <message>
      <source>Вызов Microsoft Excel...</source>
      <translation>Starting Microsoft Excel...</translation>
    </message>
    <message>
      <source>На листе помещается не более </source>
      <translation>A sheet holds at most </translation>
    </message>
    <message>
      <source> строк, а строк для экспорта </source>
      <translation> rows, but there are rows to export: </translation>
    </message>
    <message>
      <source>Создание рабочей книги...</source>
      <translation>Creating the workbook...</translation>
    </message>
    <message>
      <source>Ошибка создания книги Microsoft Excel!</source>
      <translation>Error creating the Microsoft Excel workbook!</translation>
    </message>
    <message>
      <source>Сохранение файла...</source>
      <translation>Saving the file...</translation>
    </message>
    <message>
      <source>Ошибка создания файла данных для полного набора вариантов!<byte value="xd" /><byte value="xd" />Имя файла: %s<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error creating the data file for the full set of variants!<byte value="xd" /><byte value="xd" />File name: %s<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка открытия файла данных для полного набора вариантов!<byte value="xd" /><byte value="xd" />Имя файла: %s<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error opening the data file for the full set of variants!<byte value="xd" /><byte value="xd" />File name: %s<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Файл данных для полного набора вариантов повреждён и будет создан заново.<byte value="xd" /><byte value="xd" />Имя файла: %s<byte value="xd" /><byte value="xd" />%s</source>
      <translation>The data file for the full set of variants is damaged and will be created again.<byte value="xd" /><byte value="xd" />File name: %s<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Создание файлов для полного набора комбинаций...</source>
      <translation>Creating the files for the full set of combinations...</translation>
    </message>
    <message>
      <source>Не удалось создать HTTP-клиент</source>
      <translation>Could not create the HTTP client</translation>
    </message>
    <message>
      <source>Не удалось создать файл </source>
      <translation>Could not create the file </translation>
    </message>
    <message>
      <source>Ошибка записи в файл </source>
      <translation>Error writing to the file </translation>
    </message>
    <message>
      <source>Неверный адрес proxy-сервера: "</source>
      <translation>Invalid proxy server address: "</translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Поиск proxy-серверов</source>
      <translation><byte value="xd" /><byte value="xd" />Searching for proxy servers</translation>
    </message>
    <message>
      <source>Не найдено ни одного proxy-сервера с заданными параметрами</source>
      <translation>No proxy server with the given settings was found</translation>
    </message>
    <message>
      <source>Ошибка получения списка proxy-серверов!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error getting the list of proxy servers!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка автоматического выбора proxy сервера!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error choosing a proxy server automatically!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Попытка </source>
      <translation><byte value="xd" /><byte value="xd" />Attempt </translation>
    </message>
    <message>
      <source>Введен некорректный диапазон значений!</source>
      <translation>Invalid range of values entered!</translation>
    </message>
    <message>
      <source>Неизвестный метод: </source>
      <translation>Unknown method: </translation>
    </message>
    <message>
      <source>Метод не входит в избранные статистики: </source>
      <translation>The method is not among the favourite statistics: </translation>
    </message>
    <message>
      <source>Для данного вида статистики не доступен режим выделения по списку значений!</source>
      <translation>Selecting by a list of values is not available for this kind of statistics!</translation>
    </message>
    <message>
      <source>В режиме мультивыделения остановка сценария по количеству комбинаций или чисел не может быть выполнена!<byte value="xd" />Выберите другой способ останова.</source>
      <translation>In multi-selection mode the scenario cannot stop by the number of combinations or numbers!<byte value="xd" />Choose another way of stopping.</translation>
    </message>
    <message>
      <source>Фильтр</source>
      <translation>Filter</translation>
    </message>
    <message>
      <source>Сверху-вниз</source>
      <translation>Top down</translation>
    </message>
    <message>
      <source>Снизу-вверх</source>
      <translation>Bottom up</translation>
    </message>
    <message>
      <source>Удалить выделенные</source>
      <translation>Remove selected</translation>
    </message>
    <message>
      <source>Оставить выделенные</source>
      <translation>Keep selected</translation>
    </message>
    <message>
      <source>Не выбран метод расчета статистики (cb: %s)!</source>
      <translation>No statistics method selected (cb: %s)!</translation>
    </message>
    <message>
      <source>Предупреждение</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Удаление строк...</source>
      <translation>Deleting lines...</translation>
    </message>
    <message>
      <source>Загрузка файла "%s"...</source>
      <translation>Loading the file "%s"...</translation>
    </message>
    <message>
      <source>Сохранение файла "%s"...</source>
      <translation>Saving the file "%s"...</translation>
    </message>
    <message>
      <source>Файлы сценариев (*.lsc)|*.lsc</source>
      <translation>Scenario files (*.lsc)|*.lsc</translation>
    </message>
    <message>
      <source>Исходный список (рекомендуется для тестов)</source>
      <translation>Initial list (recommended for tests)</translation>
    </message>
    <message>
      <source>Исходный список</source>
      <translation>Initial list</translation>
    </message>
    <message>
      <source>Удалить N последних тиражей (для прогнозов)</source>
      <translation>Remove the last N draws (for forecasts)</translation>
    </message>
    <message>
      <source>Исключить %d тиражей</source>
      <translation>Exclude %d draws</translation>
    </message>
    <message>
      <source>Текущий список (для последовательного выполнения)</source>
      <translation>Current list (for sequential runs)</translation>
    </message>
    <message>
      <source>Текущий список</source>
      <translation>Current list</translation>
    </message>
    <message>
      <source>Выбрать одну случайную комбинацию</source>
      <translation>Choose one random combination</translation>
    </message>
    <message>
      <source>Случайно</source>
      <translation>Random</translation>
    </message>
    <message>
      <source>Выбрать первую комбинацию в списке</source>
      <translation>Choose the first combination in the list</translation>
    </message>
    <message>
      <source>Первая</source>
      <translation>First</translation>
    </message>
    <message>
      <source>Выбрать последнюю комбинацию в списке</source>
      <translation>Choose the last combination in the list</translation>
    </message>
    <message>
      <source>Выбрать все комбинации (не рекомендуется)</source>
      <translation>Choose all combinations (not recommended)</translation>
    </message>
    <message>
      <source>Все</source>
      <translation>All</translation>
    </message>
    <message>
      <source>Системная игра [вся система]</source>
      <translation>System play [whole system]</translation>
    </message>
    <message>
      <source>Система [все]</source>
      <translation>System [whole]</translation>
    </message>
    <message>
      <source>Системная игра [система * комбинации]</source>
      <translation>System play [system * combinations]</translation>
    </message>
    <message>
      <source>Система [комб]</source>
      <translation>System [combs]</translation>
    </message>
    <message>
      <source>Остановить выполнение сценария</source>
      <translation>Stop the scenario run</translation>
    </message>
    <message>
      <source>Остановить</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Пропустить (игнорировать) эту ставку</source>
      <translation>Skip (ignore) this stake</translation>
    </message>
    <message>
      <source>Пропустить</source>
      <translation>Skip</translation>
    </message>
    <message>
      <source>Не делать ставок (для последовательного выполнения)</source>
      <translation>Make no stakes (for sequential runs)</translation>
    </message>
    <message>
      <source>Не делать ставок</source>
      <translation>No stakes</translation>
    </message>
    <message>
      <source>Весь список (без условий)</source>
      <translation>Whole list (no conditions)</translation>
    </message>
    <message>
      <source>"Глубина": не менее заданного значения</source>
      <translation>"Depth": at least the given value</translation>
    </message>
    <message>
      <source>"Глубина": не менее заданного процента</source>
      <translation>"Depth": at least the given percentage</translation>
    </message>
    <message>
      <source>"Глубина": не более заданного значения</source>
      <translation>"Depth": at most the given value</translation>
    </message>
    <message>
      <source>"Глубина": не более заданного процента</source>
      <translation>"Depth": at most the given percentage</translation>
    </message>
    <message>
      <source>"Глубина": из заданного списка значений</source>
      <translation>"Depth": from the given list of values</translation>
    </message>
    <message>
      <source>"Глубина": из заданного списка процентов</source>
      <translation>"Depth": from the given list of percentages</translation>
    </message>
    <message>
      <source>"Отклонение": не менее заданного значения</source>
      <translation>"Deviation": at least the given value</translation>
    </message>
    <message>
      <source>"Отклонение": не менее заданного процента</source>
      <translation>"Deviation": at least the given percentage</translation>
    </message>
    <message>
      <source>"Отклонение": не более заданного значения</source>
      <translation>"Deviation": at most the given value</translation>
    </message>
    <message>
      <source>"Отклонение": не более заданного процента</source>
      <translation>"Deviation": at most the given percentage</translation>
    </message>
    <message>
      <source>"Отклонение": из заданного списка значений</source>
      <translation>"Deviation": from the given list of values</translation>
    </message>
    <message>
      <source>"Отклонение": из заданного списка процентов</source>
      <translation>"Deviation": from the given list of percentages</translation>
    </message>
    <message>
      <source>"Количество": не менее заданного значения</source>
      <translation>"Count": at least the given value</translation>
    </message>
    <message>
      <source>"Количество": не менее заданного процента</source>
      <translation>"Count": at least the given percentage</translation>
    </message>
    <message>
      <source>"Количество": не более заданного значения</source>
      <translation>"Count": at most the given value</translation>
    </message>
    <message>
      <source>"Количество": не более заданного процента</source>
      <translation>"Count": at most the given percentage</translation>
    </message>
    <message>
      <source>"Количество": из заданного списка значений</source>
      <translation>"Count": from the given list of values</translation>
    </message>
    <message>
      <source>"Количество": из заданного списка процентов</source>
      <translation>"Count": from the given list of percentages</translation>
    </message>
    <message>
      <source>"Вес": не менее заданного значения</source>
      <translation>"Weight": at least the given value</translation>
    </message>
    <message>
      <source>"Вес": не более заданного значения</source>
      <translation>"Weight": at most the given value</translation>
    </message>
    <message>
      <source>"Вес": из заданного списка значений</source>
      <translation>"Weight": from the given list of values</translation>
    </message>
    <message>
      <source>"Период min": не менее заданного значения</source>
      <translation>"Period min": at least the given value</translation>
    </message>
    <message>
      <source>"Период min": не более заданного значения</source>
      <translation>"Period min": at most the given value</translation>
    </message>
    <message>
      <source>"Период min": из заданного списка значений</source>
      <translation>"Period min": from the given list of values</translation>
    </message>
    <message>
      <source>"Период": не менее заданного значения</source>
      <translation>"Period": at least the given value</translation>
    </message>
    <message>
      <source>"Период": не более заданного значения</source>
      <translation>"Period": at most the given value</translation>
    </message>
    <message>
      <source>"Период": из заданного списка значений</source>
      <translation>"Period": from the given list of values</translation>
    </message>
    <message>
      <source>"Период max": не менее заданного значения</source>
      <translation>"Period max": at least the given value</translation>
    </message>
    <message>
      <source>"Период max": не более заданного значения</source>
      <translation>"Period max": at most the given value</translation>
    </message>
    <message>
      <source>"Период max": из заданного списка значений</source>
      <translation>"Period max": from the given list of values</translation>
    </message>
    <message>
      <source>"Значения": из заданного списка значений</source>
      <translation>"Values": from the given list of values</translation>
    </message>
    <message>
      <source>Обработать все записи</source>
      <translation>Process all rows</translation>
    </message>
    <message>
      <source>Количеству оставшихся комбинаций</source>
      <translation>By the number of combinations left</translation>
    </message>
    <message>
      <source>Пока список не будет пуст и откатить на шаг</source>
      <translation>Until the list is empty, then undo one step</translation>
    </message>
    <message>
      <source>Количеству шагов</source>
      <translation>By the number of steps</translation>
    </message>
    <message>
      <source>Значению в списке статистики</source>
      <translation>By a value in the statistics list</translation>
    </message>
    <message>
      <source>Процентному соотношению в списке статистики</source>
      <translation>By a percentage in the statistics list</translation>
    </message>
    <message>
      <source>Удалить ставки</source>
      <translation>Delete the stakes</translation>
    </message>
    <message>
      <source>Только новые ставки</source>
      <translation>New stakes only</translation>
    </message>
    <message>
      <source>Все создаваемые ставки</source>
      <translation>All stakes created</translation>
    </message>
    <message>
      <source>Создание новой строки</source>
      <translation>New line</translation>
    </message>
    <message>
      <source>Редактирование строки</source>
      <translation>Edit line</translation>
    </message>
    <message>
      <source>Некорректное значение: </source>
      <translation>Invalid value: </translation>
    </message>
    <message>
      <source>!<byte value="xd" /><byte value="xd" />Укажите любое число от 1 до 9</source>
      <translation>!<byte value="xd" /><byte value="xd" />Enter any number from 1 to 9</translation>
    </message>
    <message>
      <source>Загрузка файла конфигурации...</source>
      <translation>Loading the configuration file...</translation>
    </message>
    <message>
      <source>Сохранение файла конфигурации...</source>
      <translation>Saving the configuration file...</translation>
    </message>
    <message>
      <source>Ошибка чтения файла конфигурации!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error reading the configuration file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка записи в файл конфигурации!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error writing to the configuration file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!</source>
      <translation>To draw graphs, the selected data range must cover more than one draw!</translation>
    </message>
    <message>
      <source>Суммарный профит ставок по тиражу</source>
      <translation>Total profit of the stakes per draw</translation>
    </message>
    <message>
      <source>Среднее значение</source>
      <translation>Mean value</translation>
    </message>
    <message>
      <source>Накопленное значение</source>
      <translation>Cumulative value</translation>
    </message>
    <message>
      <source>Комментарий</source>
      <translation>Comment</translation>
    </message>
    <message>
      <source>Ставок</source>
      <translation>Stakes</translation>
    </message>
    <message>
      <source>Угадано</source>
      <translation>Guessed</translation>
    </message>
    <message>
      <source>Среднее</source>
      <translation>Mean</translation>
    </message>
    <message>
      <source>Профит</source>
      <translation>Profit</translation>
    </message>
    <message>
      <source>Ср. профит</source>
      <translation>Avg. profit</translation>
    </message>
    <message>
      <source>Разница</source>
      <translation>Difference</translation>
    </message>
    <message>
      <source>Вывод</source>
      <translation>Verdict</translation>
    </message>
    <message>
      <source>График количества совпадений для всех ставок по тиражам</source>
      <translation>Graph of matches for all stakes by draw</translation>
    </message>
    <message>
      <source>График профита для всех ставок по тиражам</source>
      <translation>Graph of profit for all stakes by draw</translation>
    </message>
    <message>
      <source>График количества совпадений для выделенных строк рейтинга</source>
      <translation>Graph of matches for the selected rating rows</translation>
    </message>
    <message>
      <source>Нормальные значения</source>
      <translation>Normal values</translation>
    </message>
    <message>
      <source>Файл рейтинга не будет перезаписан до перезапуска программы.</source>
      <translation>The rating file will not be overwritten until the program is restarted.</translation>
    </message>
    <message>
      <source>Ошибка чтения файла рейтинга!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error reading the rating file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка записи в файл рейтинга!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error writing to the rating file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка обновления рейтинга!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error updating the rating!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Пересчитать рейтинг только по текущим ставкам?<byte value="xd" /><byte value="xd" />Накопленные ранее данные по удаленным ставкам будут потеряны.</source>
      <translation>Recalculate the rating from the current stakes only?<byte value="xd" /><byte value="xd" />The data collected earlier for deleted stakes will be lost.</translation>
    </message>
    <message>
      <source>Стартовая комбинация</source>
      <translation>Start combination</translation>
    </message>
    <message>
      <source>Шаг</source>
      <translation>Step</translation>
    </message>
    <message>
      <source>Текущая комбинация</source>
      <translation>Current combination</translation>
    </message>
    <message>
      <source>Запись со индексом </source>
      <translation>Record with index </translation>
    </message>
    <message>
      <source> в файле данных не найдена!</source>
      <translation> was not found in the data file!</translation>
    </message>
    <message>
      <source>№ тиража</source>
      <translation>Draw No.</translation>
    </message>
    <message>
      <source>Вид ставки</source>
      <translation>Stake kind</translation>
    </message>
    <message>
      <source>Моя ставка</source>
      <translation>My stake</translation>
    </message>
    <message>
      <source>Выборка</source>
      <translation>Sample</translation>
    </message>
    <message>
      <source>Результаты тиража</source>
      <translation>Draw results</translation>
    </message>
    <message>
      <source>Совпадений</source>
      <translation>Matches</translation>
    </message>
    <message>
      <source>Совпадения</source>
      <translation>Matched</translation>
    </message>
    <message>
      <source>Недостаточно места на диске.</source>
      <translation>Not enough disk space.</translation>
    </message>
    <message>
      <source>Ошибка удаления файла "</source>
      <translation>Error deleting the file "</translation>
    </message>
    <message>
      <source>Ошибка записи в файл "</source>
      <translation>Error writing to the file "</translation>
    </message>
    <message>
      <source>Ошибка чтения записи из файла ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error reading a record from the stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка добавления записи в файл ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error adding a record to the stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка поиска записи в файле ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error finding a record in the stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка записи в файл ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error writing to the stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка удаления записи из файла ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error deleting a record from the stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Обнаружен файл ставок устаревшей версии - имеющиеся в файле ставки будут удалены!</source>
      <translation>A stakes file of an outdated version was found - the stakes in it will be deleted!</translation>
    </message>
    <message>
      <source>Количество чисел в канале</source>
      <translation>Count of numbers in a channel</translation>
    </message>
    <message>
      <source>Количество каналов в тираже</source>
      <translation>Count of channels in the draw</translation>
    </message>
    <message>
      <source>Количество чисел в %0:d канале</source>
      <translation>Count of numbers in channel %0:d</translation>
    </message>
    <message>
      <source>Сочетания из 2 каналов по всем числам тиража</source>
      <translation>Combinations of 2 channels over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 3 каналов по всем числам тиража</source>
      <translation>Combinations of 3 channels over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 4 каналов по всем числам тиража</source>
      <translation>Combinations of 4 channels over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 2 каналов по соседним числам</source>
      <translation>Combinations of 2 channels over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 3 каналов по соседним числам</source>
      <translation>Combinations of 3 channels over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 4 каналов по соседним числам</source>
      <translation>Combinations of 4 channels over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 2 чисел по всем числам тиража</source>
      <translation>Combinations of 2 numbers over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 3 чисел по всем числам тиража</source>
      <translation>Combinations of 3 numbers over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 4 чисел по всем числам тиража</source>
      <translation>Combinations of 4 numbers over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 2 соседних чисел тиража</source>
      <translation>Combinations of 2 adjacent numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 3 соседних чисел тиража</source>
      <translation>Combinations of 3 adjacent numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 4 соседних чисел тиража</source>
      <translation>Combinations of 4 adjacent numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 2-х чисел тиража начиная с %0:d позиции</source>
      <translation>Combinations of 2 numbers of the draw from position %0:d</translation>
    </message>
    <message>
      <source>Сочетания из 3-х чисел тиража начиная с %0:d позиции</source>
      <translation>Combinations of 3 numbers of the draw from position %0:d</translation>
    </message>
    <message>
      <source>Сочетания из 4-х чисел тиража начиная с %0:d позиции</source>
      <translation>Combinations of 4 numbers of the draw from position %0:d</translation>
    </message>
    <message>
      <source>Сочетания из 2 чисел тиража по возрастанию</source>
      <translation>Combinations of 2 numbers of the draw in ascending order</translation>
    </message>
    <message>
      <source>Сочетания из 3 чисел тиража по возрастанию</source>
      <translation>Combinations of 3 numbers of the draw in ascending order</translation>
    </message>
    <message>
      <source>Сочетания из 4 чисел тиража по возрастанию</source>
      <translation>Combinations of 4 numbers of the draw in ascending order</translation>
    </message>
    <message>
      <source>Сочетания из 2 разностей между числами</source>
      <translation>Combinations of 2 differences between numbers</translation>
    </message>
    <message>
      <source>Сочетания из 3 разностей между числами</source>
      <translation>Combinations of 3 differences between numbers</translation>
    </message>
    <message>
      <source>Сочетания из 4 разностей между числами</source>
      <translation>Combinations of 4 differences between numbers</translation>
    </message>
    <message>
      <source>Столбцы матрицы (не пустые)</source>
      <translation>Matrix columns (not empty)</translation>
    </message>
    <message>
      <source>Строки матрицы (не пустые)</source>
      <translation>Matrix rows (not empty)</translation>
    </message>
    <message>
      <source>Количество чисел в столбце матрицы</source>
      <translation>Count of numbers in a matrix column</translation>
    </message>
    <message>
      <source>Количество чисел в строке матрицы</source>
      <translation>Count of numbers in a matrix row</translation>
    </message>
    <message>
      <source>Количество не пустых столбцов в матрице</source>
      <translation>Count of non-empty columns in the matrix</translation>
    </message>
    <message>
      <source>Количество не пустых строк в матрице</source>
      <translation>Count of non-empty rows in the matrix</translation>
    </message>
    <message>
      <source>Сочетания столбцов матрицы</source>
      <translation>Combinations of matrix columns</translation>
    </message>
    <message>
      <source>Сочетания строк матрицы</source>
      <translation>Combinations of matrix rows</translation>
    </message>
    <message>
      <source>Столбцы матрицы со смежными числами</source>
      <translation>Matrix columns with adjacent numbers</translation>
    </message>
    <message>
      <source>Строки матрицы со смежными числами</source>
      <translation>Matrix rows with adjacent numbers</translation>
    </message>
    <message>
      <source>Количество столбцов матрицы со смежными числами</source>
      <translation>Count of matrix columns with adjacent numbers</translation>
    </message>
    <message>
      <source>Количество строк матрицы со смежными числами</source>
      <translation>Count of matrix rows with adjacent numbers</translation>
    </message>
    <message>
      <source>Количество чисел в %0:d столбце матрицы</source>
      <translation>Count of numbers in matrix column %0:d</translation>
    </message>
    <message>
      <source>Количество чисел в %0:d строке матрицы</source>
      <translation>Count of numbers in matrix row %0:d</translation>
    </message>
    <message>
      <source>Сочетания из 2 столбцов по всем числам тиража</source>
      <translation>Combinations of 2 columns over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 3 столбцов по всем числам тиража</source>
      <translation>Combinations of 3 columns over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 4 столбцов по всем числам тиража</source>
      <translation>Combinations of 4 columns over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 2 столбцов по соседним числам</source>
      <translation>Combinations of 2 columns over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 3 столбцов по соседним числам</source>
      <translation>Combinations of 3 columns over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 4 столбцов по соседним числам</source>
      <translation>Combinations of 4 columns over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 2 строк по всем числам тиража</source>
      <translation>Combinations of 2 rows over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 3 строк по всем числам тиража</source>
      <translation>Combinations of 3 rows over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 4 строк по всем числам тиража</source>
      <translation>Combinations of 4 rows over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 2 строк по соседним числам</source>
      <translation>Combinations of 2 rows over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 3 строк по соседним числам</source>
      <translation>Combinations of 3 rows over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 4 строк по соседним числам</source>
      <translation>Combinations of 4 rows over adjacent numbers</translation>
    </message>
    <message>
      <source>Периоды повторения чисел</source>
      <translation>Repeat periods of numbers</translation>
    </message>
    <message>
      <source>Периоды повторения каналов</source>
      <translation>Repeat periods of channels</translation>
    </message>
    <message>
      <source>Периоды повторения сегментов</source>
      <translation>Repeat periods of segments</translation>
    </message>
    <message>
      <source>Сегменты матрицы</source>
      <translation>Matrix segments</translation>
    </message>
    <message>
      <source>Количество чисел в сегменте матрицы</source>
      <translation>Count of numbers in a matrix segment</translation>
    </message>
    <message>
      <source>Количество не пустых сегментов в матрице</source>
      <translation>Count of non-empty segments in the matrix</translation>
    </message>
    <message>
      <source>Количество чисел в %0:d сегменте матрицы</source>
      <translation>Count of numbers in matrix segment %0:d</translation>
    </message>
    <message>
      <source>Сочетания из 2 сегментов по всем числам тиража</source>
      <translation>Combinations of 2 segments over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 3 сегментов по всем числам тиража</source>
      <translation>Combinations of 3 segments over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 4 сегментов по всем числам тиража</source>
      <translation>Combinations of 4 segments over all numbers of the draw</translation>
    </message>
    <message>
      <source>Сочетания из 2 сегментов по соседним числам</source>
      <translation>Combinations of 2 segments over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 3 сегментов по соседним числам</source>
      <translation>Combinations of 3 segments over adjacent numbers</translation>
    </message>
    <message>
      <source>Сочетания из 4 сегментов по соседним числам</source>
      <translation>Combinations of 4 segments over adjacent numbers</translation>
    </message>
    <message>
      <source>
Страница справки не найдена: </source>
      <translation>
Help page not found: </translation>
    </message>
    <message>
      <source>значение зависит от порядка чисел в тираже</source>
      <translation>the value depends on the order of numbers in the draw</translation>
    </message>
    <message>
      <source>можно сравнить с полным набором комбинаций</source>
      <translation>can be compared with the full set of combinations</translation>
    </message>
    <message>
      <source>значение тиража зависит от последнего тиража окна</source>
      <translation>the draw's value depends on the last draw of the window</translation>
    </message>
    <message>
      <source>статистика периодов</source>
      <translation>period statistics</translation>
    </message>
    <message>
      <source>строит график</source>
      <translation>draws a graph</translation>
    </message>
    <message>
      <source>Неверный размер файла: </source>
      <translation>Wrong file size: </translation>
    </message>
    <message>
      <source> байт</source>
      <translation> bytes</translation>
    </message>
    <message>
      <source>запись </source>
      <translation>record </translation>
    </message>
    <message>
      <source>Ключи не по возрастанию: </source>
      <translation>Keys not in ascending order: </translation>
    </message>
    <message>
      <source>Недопустимое число комбинаций: </source>
      <translation>Invalid number of combinations: </translation>
    </message>
    <message>
      <source>Итоговая запись не соответствует данным файла</source>
      <translation>The totals record does not match the file data</translation>
    </message>
    <message>
      <source>Значение, которого у метода нет: запись </source>
      <translation>A value the method does not have: record </translation>
    </message>
    <message>
      <source>ожидается число, переменная, функция или «(»</source>
      <translation>a number, variable, function or «(» is expected</translation>
    </message>
    <message>
      <source>Числа тиража</source>
      <translation>Draw numbers</translation>
    </message>
    <message>
      <source>Сумма чисел тиража</source>
      <translation>Sum of the draw numbers</translation>
    </message>
    <message>
      <source>Разности между числами тиража</source>
      <translation>Differences between the draw numbers</translation>
    </message>
    <message>
      <source>Каналы (группы чисел)</source>
      <translation>Channels (groups of numbers)</translation>
    </message>
    <message>
      <source>Матрица тиража</source>
      <translation>Draw matrix</translation>
    </message>
    <message>
      <source>Сегменты матрицы тиража</source>
      <translation>Segments of the draw matrix</translation>
    </message>
    <message>
      <source>Последовательности чисел в одном тираже</source>
      <translation>Sequences of numbers within one draw</translation>
    </message>
    <message>
      <source>Повторяющиеся числа в нескольких тиражах</source>
      <translation>Numbers repeated in several draws</translation>
    </message>
    <message>
      <source>Серии (цепочки) значений</source>
      <translation>Series (chains) of values</translation>
    </message>
    <message>
      <source>Периоды повторения значений</source>
      <translation>Repeat periods of values</translation>
    </message>
    <message>
      <source>Переходы (изменения) значений между тиражами</source>
      <translation>Transitions (changes) of values between draws</translation>
    </message>
    <message>
      <source>Характеристическое число Варнела</source>
      <translation>Varnel characteristic number</translation>
    </message>
    <message>
      <source>Методы шинковки</source>
      <translation>Shredding methods</translation>
    </message>
    <message>
      <source>Значение</source>
      <translation>Value</translation>
    </message>
    <message>
      <source>Количество</source>
      <translation>Count</translation>
    </message>
    <message>
      <source>Кол-во в %</source>
      <translation>Count %</translation>
    </message>
    <message>
      <source>Норма</source>
      <translation>Norm</translation>
    </message>
    <message>
      <source>Отклонение</source>
      <translation>Deviation</translation>
    </message>
    <message>
      <source>Откл-ие в %</source>
      <translation>Deviation %</translation>
    </message>
    <message>
      <source>Глубина</source>
      <translation>Depth</translation>
    </message>
    <message>
      <source>Глубина в %</source>
      <translation>Depth %</translation>
    </message>
    <message>
      <source>Вес</source>
      <translation>Weight</translation>
    </message>
    <message>
      <source>Посл. тираж</source>
      <translation>Last draw</translation>
    </message>
    <message>
      <source>Период min</source>
      <translation>Period min</translation>
    </message>
    <message>
      <source>Период</source>
      <translation>Period</translation>
    </message>
    <message>
      <source>Период max</source>
      <translation>Period max</translation>
    </message>
    <message>
      <source>Ожд. ПРД</source>
      <translation>Exp. PRD</translation>
    </message>
    <message>
      <source>Ожд. СТФ</source>
      <translation>Exp. STF</translation>
    </message>
    <message>
      <source>Ожд. КРН</source>
      <translation>Exp. KRN</translation>
    </message>
    <message>
      <source>Факт</source>
      <translation>Actual</translation>
    </message>
    <message>
      <source>+/- ПРД</source>
      <translation>+/- PRD</translation>
    </message>
    <message>
      <source>+/- СТФ</source>
      <translation>+/- STF</translation>
    </message>
    <message>
      <source>+/- КРН</source>
      <translation>+/- KRN</translation>
    </message>
    <message>
      <source>Файлы журналов не найдены!</source>
      <translation>No log files found!</translation>
    </message>
    <message>
      <source>Поиск файлов журналов...</source>
      <translation>Searching for log files...</translation>
    </message>
    <message>
      <source>Количество чисел должно быть от 1 до 50.</source>
      <translation>The count of numbers must be from 1 to 50.</translation>
    </message>
    <message>
      <source>Количество угаданных чисел должно быть от 1 до </source>
      <translation>The count of guessed numbers must be from 1 to </translation>
    </message>
    <message>
      <source>Гарантия должна быть от 1 до </source>
      <translation>The guarantee must be from 1 to </translation>
    </message>
    <message>
      <source>Комбинация системы выходит за </source>
      <translation>A combination of the system goes beyond </translation>
    </message>
    <message>
      <source> чисел.</source>
      <translation> numbers.</translation>
    </message>
    <message>
      <source>Количество чисел должно быть от 5 до 50.</source>
      <translation>The count of numbers must be from 5 to 50.</translation>
    </message>
    <message>
      <source>Гарантия должна быть от 1 до 5.</source>
      <translation>The guarantee must be from 1 to 5.</translation>
    </message>
    <message>
      <source>Количество угаданных чисел должно быть от </source>
      <translation>The count of guessed numbers must be from </translation>
    </message>
    <message>
      <source> до </source>
      <translation> to </translation>
    </message>
    <message>
      <source>Название системы должно быть указано обязательно!</source>
      <translation>The system title is required!</translation>
    </message>
    <message>
      <source>Указано недопустмое количество используемых чисел!</source>
      <translation>Invalid count of numbers used!</translation>
    </message>
    <message>
      <source>Указан недопустмый размер блока!</source>
      <translation>Invalid block size!</translation>
    </message>
    <message>
      <source>Описание системы должно быть указано обязательно!</source>
      <translation>The system description is required!</translation>
    </message>
    <message>
      <source>Содержимое системы должно быть указано обязательно!</source>
      <translation>The system contents are required!</translation>
    </message>
    <message>
      <source> списка комбинаций: "</source>
      <translation> of the combinations list: "</translation>
    </message>
    <message>
      <source>" не является целым числом.</source>
      <translation>" is not an integer.</translation>
    </message>
    <message>
      <source>Позиция </source>
      <translation>Position </translation>
    </message>
    <message>
      <source> вне списка из </source>
      <translation> is outside the list of </translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Перед системной игрой необходимо предварительно загрузить системы на Ваш компьютер через меню "Системы" - "Загрузить".</source>
      <translation><byte value="xd" /><byte value="xd" />Before system play, download the systems to your computer with the menu "Systems" - "Download".</translation>
    </message>
    <message>
      <source>Ошибка загрузки комбинаций системы!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading the system combinations!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Файл "</source>
      <translation>File "</translation>
    </message>
    <message>
      <source>", строка </source>
      <translation>", line </translation>
    </message>
    <message>
      <source>: нужны пять разных позиций от 1 до </source>
      <translation>: five different positions from 1 to </translation>
    </message>
    <message>
      <source>, а не "</source>
      <translation> are needed, not "</translation>
    </message>
    <message>
      <source>" не содержит ни одной комбинации.</source>
      <translation>" contains no combinations.</translation>
    </message>
    <message>
      <source>Не удалось заменить файл "%s": %s</source>
      <translation>Could not replace the file "%s": %s</translation>
    </message>
    <message>
      <source>на месте файла находится папка или ссылка</source>
      <translation>a folder or link is in place of the file</translation>
    </message>
    <message>
      <source>Пустая командная строка</source>
      <translation>Empty command line</translation>
    </message>
    <message>
      <source>Не удалось запустить "%s": %s</source>
      <translation>Could not start "%s": %s</translation>
    </message>
    <message>
      <source>Ошибка ожидания "%s": %s</source>
      <translation>Error waiting for "%s": %s</translation>
    </message>
    <message>
      <source>Ожидание завершения процесса (файла) "%s" прервано в связи с превышением времени ожидания!</source>
      <translation>Waiting for the process (file) "%s" to finish was stopped because the wait time ran out!</translation>
    </message>
    <message>
      <source>Процесс "%s" прерван сигналом %d</source>
      <translation>Process "%s" was stopped by signal %d</translation>
    </message>
    <message>
      <source>Процесс "%s" завершился с кодом %d</source>
      <translation>Process "%s" exited with code %d</translation>
    </message>
    <message>
      <source>Обновления загружаются только по защищенному протоколу https: </source>
      <translation>Updates are downloaded only over the secure https protocol: </translation>
    </message>
    <message>
      <source>Загрузка по сети недоступна: </source>
      <translation>Network download is not available: </translation>
    </message>
    <message>
      <source>Пакет обновления содержит недопустимый элемент "%s".</source>
      <translation>The update package contains an invalid item "%s".</translation>
    </message>
    <message>
      <source>&lt; Описание обновления не доступно &gt;</source>
      <translation>&lt; Update description not available &gt;</translation>
    </message>
    <message>
      <source>Карта</source>
      <translation>Card</translation>
    </message>
    <message>
      <source>Схема</source>
      <translation>Layout</translation>
    </message>
    <message>
      <source>Кол-во</source>
      <translation>Count</translation>
    </message>
    <message>
      <source>Совпадений: </source>
      <translation>Matches: </translation>
    </message>
    <message>
      <source>Идет сбор статистики....</source>
      <translation>Collecting statistics....</translation>
    </message>
    <message>
      <source>Распределение сумм тиражей и всех возможных комбинаций</source>
      <translation>Distribution of sums of the draws and of all possible combinations</translation>
    </message>
    <message>
      <source>Фактическое распределение сумм (по тиражам)</source>
      <translation>Actual distribution of sums (by draws)</translation>
    </message>
    <message>
      <source>Теоретическое распределение сумм (по комбинациям)</source>
      <translation>Theoretical distribution of sums (by combinations)</translation>
    </message>
    <message>
      <source>Операция прервана пользователем</source>
      <translation>The operation was cancelled by the user</translation>
    </message>
    <message>
      <source>Проверка результатов ставок ( завершено </source>
      <translation>Checking stake results ( done </translation>
    </message>
    <message>
      <source>Создание файла отката...</source>
      <translation>Creating the undo file...</translation>
    </message>
    <message>
      <source>Отмена изменений...</source>
      <translation>Undoing changes...</translation>
    </message>
    <message>
      <source>Создание буфера комбинаций...</source>
      <translation>Creating the combinations buffer...</translation>
    </message>
    <message>
      <source>Ошибка создания буфера комбинаций!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error creating the combinations buffer!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Загрузка буфера комбинаций...</source>
      <translation>Loading the combinations buffer...</translation>
    </message>
    <message>
      <source>Ошибка загрузки буфера комбинаций!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading the combinations buffer!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Комбинаций: </source>
      <translation>Combinations: </translation>
    </message>
    <message>
      <source>Построенная система не даёт гарантии.</source>
      <translation>The system built does not give the guarantee.</translation>
    </message>
    <message>
      <source>Слишком много подмножеств для поиска: C(</source>
      <translation>Too many subsets to search: C(</translation>
    </message>
    <message>
      <source>Архив тиражей: </source>
      <translation>Draws archive: </translation>
    </message>
    <message>
      <source>Следующий тираж: </source>
      <translation>Next draw: </translation>
    </message>
    <message>
      <source>Загрузка файла тиражей...</source>
      <translation>Loading the draws file...</translation>
    </message>
    <message>
      <source>Чтение за концом файла: неполная запись в </source>
      <translation>Read past the end of the file: incomplete record of </translation>
    </message>
    <message>
      <source>Ошибка чтения файла тиражей!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error reading the draws file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка записи в файл тиражей!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error writing to the draws file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Удалить выделенную запись?</source>
      <translation>Delete the selected record?</translation>
    </message>
    <message>
      <source>Удалить все выделенные записи (всего будет удалено </source>
      <translation>Delete all selected records (</translation>
    </message>
    <message>
      <source> записи(ей))?</source>
      <translation> record(s) will be deleted)?</translation>
    </message>
    <message>
      <source>Удаление выделенных тиражей....</source>
      <translation>Deleting the selected draws....</translation>
    </message>
    <message>
      <source>Анализ тиражей и построение графиков...</source>
      <translation>Analysing draws and building graphs...</translation>
    </message>
    <message>
      <source>Метод "</source>
      <translation>Method "</translation>
    </message>
    <message>
      <source>" не строит графиков</source>
      <translation>" does not draw graphs</translation>
    </message>
    <message>
      <source>Наиболее часто встречающееся значение</source>
      <translation>Most frequent value</translation>
    </message>
    <message>
      <source>Всего - %d, обработано - %d, пропущено - %d, предупреждений - %d, ошибок - %d.</source>
      <translation>Total - %d, processed - %d, skipped - %d, warnings - %d, errors - %d.</translation>
    </message>
    <message>
      <source>формула обрывается: </source>
      <translation>the formula breaks off: </translation>
    </message>
    <message>
      <source>лишняя «)»</source>
      <translation>extra «)»</translation>
    </message>
    <message>
      <source>недопустимый символ «</source>
      <translation>invalid character «</translation>
    </message>
    <message>
      <source>пустая формула</source>
      <translation>empty formula</translation>
    </message>
    <message>
      <source>ожидается знак операции</source>
      <translation>an operator is expected</translation>
    </message>
    <message>
      <source>слишком много вложенных скобок</source>
      <translation>too many nested brackets</translation>
    </message>
    <message>
      <source>не хватает «</source>
      <translation>missing «</translation>
    </message>
    <message>
      <source>ожидается «)» или знак операции</source>
      <translation>«)» or an operator is expected</translation>
    </message>
    <message>
      <source>ожидается «(»</source>
      <translation>«(» is expected</translation>
    </message>
    <message>
      <source>неверная запись числа</source>
      <translation>invalid number</translation>
    </message>
    <message>
      <source>число слишком велико</source>
      <translation>the number is too large</translation>
    </message>
    <message>
      <source>после «</source>
      <translation>after «</translation>
    </message>
    <message>
      <source>» ожидается «(»</source>
      <translation>», «(» is expected</translation>
    </message>
    <message>
      <source>неизвестное имя «</source>
      <translation>unknown name «</translation>
    </message>
    <message>
      <source>формула слишком длинная</source>
      <translation>the formula is too long</translation>
    </message>
    <message>
      <source>Не удалось составить полный список комбинаций</source>
      <translation>Could not make the full list of combinations</translation>
    </message>
    <message>
      <source>Создание файла предварительной выборки </source>
      <translation>Creating the prefetch file </translation>
    </message>
    <message>
      <source>Сортировка рейтинга...</source>
      <translation>Sorting the rating...</translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Копию файла сохранить не удалось: </source>
      <translation><byte value="xd" /><byte value="xd" />The file copy could not be saved: </translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Копия прежнего файла сохранена: </source>
      <translation><byte value="xd" /><byte value="xd" />A copy of the previous file was saved: </translation>
    </message>
    <message>
      <source>Загрузка файла рейтинга...</source>
      <translation>Loading the rating file...</translation>
    </message>
    <message>
      <source>Сохранение файла рейтинга...</source>
      <translation>Saving the rating file...</translation>
    </message>
    <message>
      <source>Файл рейтинга не был прочитан полностью. </source>
      <translation>The rating file was not read completely. </translation>
    </message>
    <message>
      <source>Обновление рейтинга...</source>
      <translation>Updating the rating...</translation>
    </message>
    <message>
      <source>Файл ставок не открыт!</source>
      <translation>The stakes file is not open!</translation>
    </message>
    <message>
      <source>Экспорт в CSV-файл...</source>
      <translation>Exporting to a CSV file...</translation>
    </message>
    <message>
      <source>Загрузка файла регулярных ставок...</source>
      <translation>Loading the regular stakes file...</translation>
    </message>
    <message>
      <source>Ошибка чтения файла регулярных ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error reading the regular stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>" обрывается внутри записи </source>
      <translation>" breaks off inside record </translation>
    </message>
    <message>
      <source>Сохранение файла регулярных ставок...</source>
      <translation>Saving the regular stakes file...</translation>
    </message>
    <message>
      <source>Ошибка записи в файл регулярных ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error writing to the regular stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Код возврата: </source>
      <translation>Return code: </translation>
    </message>
    <message>
      <source>Сервер не сообщил номер сохранённого сценария</source>
      <translation>The server did not report the number of the saved scenario</translation>
    </message>
    <message>
      <source>Фильтр %d из %d: %s</source>
      <translation>Filter %d of %d: %s</translation>
    </message>
    <message>
      <source>Выполнение сценария прервано, т.к. после применения всех фильтров в списке комбинаций их осталось более одной: %d!<byte value="xd" /><byte value="xd" />Фильтры: %s</source>
      <translation>The scenario was stopped because more than one combination is left in the list after applying all filters: %d!<byte value="xd" /><byte value="xd" />Filters: %s</translation>
    </message>
    <message>
      <source>Ошибка записи журнала: %s!</source>
      <translation>Error writing the log: %s!</translation>
    </message>
    <message>
      <source>Строк: %d</source>
      <translation>Lines: %d</translation>
    </message>
    <message>
      <source>Цикл: %d</source>
      <translation>Cycle: %d</translation>
    </message>
    <message>
      <source>Строка: %d</source>
      <translation>Line: %d</translation>
    </message>
    <message>
      <source>Ставок: %d</source>
      <translation>Stakes: %d</translation>
    </message>
    <message>
      <source>Создание листа...</source>
      <translation>Creating the sheet...</translation>
    </message>
    <message>
      <source>Ошибка создания листа Microsoft Excel!</source>
      <translation>Error creating the Microsoft Excel sheet!</translation>
    </message>
    <message>
      <source>Форматирование листа...</source>
      <translation>Formatting the sheet...</translation>
    </message>
    <message>
      <source>Передача данных в Microsoft Excel...</source>
      <translation>Sending data to Microsoft Excel...</translation>
    </message>
    <message>
      <source>Добавление в конец файла уже проверенной ставки!</source>
      <translation>Appending a stake that is already checked to the end of the file!</translation>
    </message>
    <message>
      <source>файл ставок укоротился при чтении</source>
      <translation>the stakes file became shorter while being read</translation>
    </message>
    <message>
      <source>Не удалось сохранить копию файла ставок устаревшей версии: </source>
      <translation>Could not save a copy of the outdated stakes file: </translation>
    </message>
    <message>
      <source>Загрузка файла ставок...</source>
      <translation>Loading the stakes file...</translation>
    </message>
    <message>
      <source>Ошибка чтения файла ставок!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error reading the stakes file!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Сохранение файла ставок...</source>
      <translation>Saving the stakes file...</translation>
    </message>
    <message>
      <source>файл "</source>
      <translation>file "</translation>
    </message>
    <message>
      <source>" занят другой копией программы (</source>
      <translation>" is in use by another copy of the program (</translation>
    </message>
    <message>
      <source>нет записи в папку "</source>
      <translation>no write access to the folder "</translation>
    </message>
    <message>
      <source>Инициализация...</source>
      <translation>Initializing...</translation>
    </message>
    <message>
      <source> версия </source>
      <translation> version </translation>
    </message>
    <message>
      <source>Подтверждение</source>
      <translation>Confirmation</translation>
    </message>
    <message>
      <source>Не выбран метод расчета статистики (cb: </source>
      <translation>No statistics method selected (cb: </translation>
    </message>
    <message>
      <source>Ошибка загрузки списка фильтров!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error loading the filter list!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Ошибка сохранения списка фильтров!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error saving the filter list!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Анализ тиражей и расчет статистики...</source>
      <translation>Analysing draws and calculating statistics...</translation>
    </message>
    <message>
      <source>Фактические данные</source>
      <translation>Actual data</translation>
    </message>
    <message>
      <source>Все возможные комбинации</source>
      <translation>All possible combinations</translation>
    </message>
    <message>
      <source>Сервер не сообщил номер сохранённой системы</source>
      <translation>The server did not report the number of the saved system</translation>
    </message>
    <message>
      <source>Ключ проверки подписи обновлений не задан; обновление не может быть проверено.</source>
      <translation>The update signature key is not set; the update cannot be verified.</translation>
    </message>
    <message>
      <source> не подписан; обновление отклонено.</source>
      <translation> is not signed; the update was rejected.</translation>
    </message>
    <message>
      <source>Подпись не подтверждена: </source>
      <translation>Signature not confirmed: </translation>
    </message>
    <message>
      <source>; обновление отклонено.</source>
      <translation>; the update was rejected.</translation>
    </message>
    <message>
      <source>Адрес файла обновлений не задан.</source>
      <translation>The update file address is not set.</translation>
    </message>
    <message>
      <source>файл описания обновлений</source>
      <translation>update description file</translation>
    </message>
    <message>
      <source>Файл "%s" не найден!</source>
      <translation>File "%s" not found!</translation>
    </message>
    <message>
      <source>пакет обновления</source>
      <translation>update package</translation>
    </message>
    <message>
      <source>Неверная контрольная сумма скачанного файла.</source>
      <translation>Wrong checksum of the downloaded file.</translation>
    </message>
    <message>
      <source>Поиск доступных обновлений...</source>
      <translation>Searching for available updates...</translation>
    </message>
    <message>
      <source>Ошибка поиска обновлений!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error searching for updates!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Обновлений не найдено!</source>
      <translation>No updates found!</translation>
    </message>
    <message>
      <source>Загрузка и установка обновления "%s"...</source>
      <translation>Downloading and installing the update "%s"...</translation>
    </message>
    <message>
      <source>Ошибка установки обновления!<byte value="xd" /><byte value="xd" />%s</source>
      <translation>Error installing the update!<byte value="xd" /><byte value="xd" />%s</translation>
    </message>
    <message>
      <source>Установка обновления "%s" успешно выполнена.<byte value="xd" /><byte value="xd" />Для завершения установки необходимо перезапустить программу!</source>
      <translation>The update "%s" was installed successfully.<byte value="xd" /><byte value="xd" />Restart the program to complete the installation!</translation>
    </message>
    <message>
      <source>Количество вариантов больше %lld.</source>
      <translation>More than %lld variants.</translation>
    </message>
    <message>
      <source>Неделя</source>
      <translation>Week</translation>
    </message>
    <message>
      <source>Построение статистики по дням недели...</source>
      <translation>Building statistics by day of the week...</translation>
    </message>
    <message>
      <source>Переходы каналов между 2 тиражами в %d позиции</source>
      <translation>Channel transitions between 2 draws at position %d</translation>
    </message>
    <message>
      <source>Переходы каналов между 2 тиражами без учета позиции</source>
      <translation>Channel transitions between 2 draws regardless of position</translation>
    </message>
    <message>
      <source>Переходы каналов между 2 тиражами с учетом позиции</source>
      <translation>Channel transitions between 2 draws by position</translation>
    </message>
    <message>
      <source>Переходы кол-ва чисел в %d канале между 2 тиражами</source>
      <translation>Transitions of the count of numbers in channel %d between 2 draws</translation>
    </message>
    <message>
      <source>Переходы чисел между 2 тиражами без учета позиции</source>
      <translation>Number transitions between 2 draws regardless of position</translation>
    </message>
    <message>
      <source>Переходы чисел между 2 тиражами с учетом позиции</source>
      <translation>Number transitions between 2 draws by position</translation>
    </message>
    <message>
      <source>Переходы чисел между 2 тиражами в %d позиции</source>
      <translation>Number transitions between 2 draws at position %d</translation>
    </message>
    <message>
      <source>Переходы сегментов между 2 тиражами в %d позиции</source>
      <translation>Segment transitions between 2 draws at position %d</translation>
    </message>
    <message>
      <source>Переходы сегментов между 2 тиражами без учета позиции</source>
      <translation>Segment transitions between 2 draws regardless of position</translation>
    </message>
    <message>
      <source>Переходы сегментов между 2 тиражами с учетом позиции</source>
      <translation>Segment transitions between 2 draws by position</translation>
    </message>
    <message>
      <source>Переходы кол-ва чисел в %d сегменте между 2 тиражами</source>
      <translation>Transitions of the count of numbers in segment %d between 2 draws</translation>
    </message>
    <message>
      <source>Переходы каналов между 3 тиражами в %d позиции</source>
      <translation>Channel transitions between 3 draws at position %d</translation>
    </message>
    <message>
      <source>Переходы каналов между 3 тиражами с учетом позиции</source>
      <translation>Channel transitions between 3 draws by position</translation>
    </message>
    <message>
      <source>Переходы кол-ва чисел в %d канале между 3 тиражами</source>
      <translation>Transitions of the count of numbers in channel %d between 3 draws</translation>
    </message>
    <message>
      <source>Переходы чисел между 3 тиражами с учетом позиции</source>
      <translation>Number transitions between 3 draws by position</translation>
    </message>
    <message>
      <source>Переходы чисел между 3 тиражами в %d позиции</source>
      <translation>Number transitions between 3 draws at position %d</translation>
    </message>
    <message>
      <source>Переходы сегментов между 3 тиражами в %d позиции</source>
      <translation>Segment transitions between 3 draws at position %d</translation>
    </message>
    <message>
      <source>Переходы сегментов между 3 тиражами с учетом позиции</source>
      <translation>Segment transitions between 3 draws by position</translation>
    </message>
    <message>
      <source>Переходы кол-ва чисел в %d сегменте между 3 тиражами</source>
      <translation>Transitions of the count of numbers in segment %d between 3 draws</translation>
    </message>
    <message>
      <source>Переходы чисел в пределах каналов (все)</source>
      <translation>Number transitions within channels (all)</translation>
    </message>
    <message>
      <source>Переходы чисел в пределах каналов (N-0, не удачные)</source>
      <translation>Number transitions within channels (N-0, unsuccessful)</translation>
    </message>
    <message>
      <source>Переходы чисел в пределах каналов (количество)</source>
      <translation>Number transitions within channels (count)</translation>
    </message>
    <message>
      <source>Переходы чисел в пределах каналов (N-M, удачные)</source>
      <translation>Number transitions within channels (N-M, successful)</translation>
    </message>
    <message>
      <source>Каналы</source>
      <translation>Channels</translation>
    </message>
    <message>
      <source>Максимальная разность между соседними позициями</source>
      <translation>Largest difference between adjacent positions</translation>
    </message>
    <message>
      <source>Одинаковые разности между соседними позициями</source>
      <translation>Equal differences between adjacent positions</translation>
    </message>
    <message>
      <source>Количество одинаковых разностей между соседними позициями</source>
      <translation>Count of equal differences between adjacent positions</translation>
    </message>
    <message>
      <source>Все разности между соседними позициями</source>
      <translation>All differences between adjacent positions</translation>
    </message>
    <message>
      <source>Цифры тиража</source>
      <translation>Digits of the draw</translation>
    </message>
    <message>
      <source>Количество четных чисел в тираже (Ч:Н)</source>
      <translation>Count of even numbers in the draw (E:O)</translation>
    </message>
    <message>
      <source>Четные и нечетные числа в тираже (Чн..нЧ)</source>
      <translation>Even and odd numbers in the draw (Чн..нЧ)</translation>
    </message>
    <message>
      <source>Разность между минимальным и максимальным числом</source>
      <translation>Difference between the smallest and the largest number</translation>
    </message>
    <message>
      <source>Extra (Bonus, Star...) - число (!без фильтра!)</source>
      <translation>Extra (Bonus, Star...) - number (!no filter!)</translation>
    </message>
    <message>
      <source>Число в %0:d позиции тиража</source>
      <translation>Number at position %0:d of the draw</translation>
    </message>
    <message>
      <source>Количество простых чисел (П:С)</source>
      <translation>Count of prime numbers (P:C)</translation>
    </message>
    <message>
      <source>Простые и составные числа (ПС..СП)</source>
      <translation>Prime and composite numbers (ПС..СП)</translation>
    </message>
    <message>
      <source>Количество повторов в 2-х тиражах подряд</source>
      <translation>Count of repeats in 2 draws in a row</translation>
    </message>
    <message>
      <source>Количество повторов не более чем в 2-х тиражах</source>
      <translation>Count of repeats in at most 2 draws</translation>
    </message>
    <message>
      <source>Количество совпадений "значений - 1"</source>
      <translation>Count of matches of "values - 1"</translation>
    </message>
    <message>
      <source>Количество совпадений "значений - 2"</source>
      <translation>Count of matches of "values - 2"</translation>
    </message>
    <message>
      <source>Количество совпадений "значений + 1"</source>
      <translation>Count of matches of "values + 1"</translation>
    </message>
    <message>
      <source>Количество совпадений "значений + 2"</source>
      <translation>Count of matches of "values + 2"</translation>
    </message>
    <message>
      <source>Количество повторов в 2-х тиражах через 1 тираж(а)</source>
      <translation>Count of repeats in 2 draws 1 draw apart</translation>
    </message>
    <message>
      <source>Количество повторов в 2-х тиражах через 2 тираж(а)</source>
      <translation>Count of repeats in 2 draws 2 draws apart</translation>
    </message>
    <message>
      <source>Количество повторов в 2-х тиражах через 3 тираж(а)</source>
      <translation>Count of repeats in 2 draws 3 draws apart</translation>
    </message>
    <message>
      <source>Количество повторов в 3-х тиражах подряд</source>
      <translation>Count of repeats in 3 draws in a row</translation>
    </message>
    <message>
      <source>Повторяющиеся числа в 2-х тиражах подряд</source>
      <translation>Numbers repeated in 2 draws in a row</translation>
    </message>
    <message>
      <source>Повторяющиеся числа не более чем в 2-х тиражах</source>
      <translation>Numbers repeated in at most 2 draws</translation>
    </message>
    <message>
      <source>Данные предыдущего тиража - 1</source>
      <translation>Previous draw data - 1</translation>
    </message>
    <message>
      <source>Данные предыдущего тиража - 2</source>
      <translation>Previous draw data - 2</translation>
    </message>
    <message>
      <source>Данные предыдущего тиража + 1</source>
      <translation>Previous draw data + 1</translation>
    </message>
    <message>
      <source>Данные предыдущего тиража + 2</source>
      <translation>Previous draw data + 2</translation>
    </message>
    <message>
      <source>Повторяющиеся числа в 2-х тиражах через 1 тираж(а)</source>
      <translation>Numbers repeated in 2 draws 1 draw apart</translation>
    </message>
    <message>
      <source>Повторяющиеся числа в 2-х тиражах через 2 тираж(а)</source>
      <translation>Numbers repeated in 2 draws 2 draws apart</translation>
    </message>
    <message>
      <source>Повторяющиеся числа в 2-х тиражах через 3 тираж(а)</source>
      <translation>Numbers repeated in 2 draws 3 draws apart</translation>
    </message>
    <message>
      <source>Повторяющиеся числа в 3-х тиражах подряд</source>
      <translation>Numbers repeated in 3 draws in a row</translation>
    </message>
    <message>
      <source>Количество последовательностей в тираже</source>
      <translation>Count of sequences in the draw</translation>
    </message>
    <message>
      <source>Длина последовательности в тираже</source>
      <translation>Sequence length in the draw</translation>
    </message>
    <message>
      <source>Макс. длина последовательности в тираже</source>
      <translation>Max. sequence length in the draw</translation>
    </message>
    <message>
      <source>Метод шинковки %0:d: %%s</source>
      <translation>Shredding method %0:d: %%s</translation>
    </message>
    <message>
      <source>Количество чисел из первой половины диапазона (1П:2П)</source>
      <translation>Count of numbers from the first half of the range (1H:2H)</translation>
    </message>
    <message>
      <source>Числа из первой половины диапазона (12..12)</source>
      <translation>Numbers from the first half of the range (12..12)</translation>
    </message>
    <message>
      <source>Сумма двух чисел тиража равна третьему числу</source>
      <translation>The sum of two draw numbers equals a third number</translation>
    </message>
    <message>
      <source>Сумма тиража: изменения (точно)</source>
      <translation>Draw sum: changes (exact)</translation>
    </message>
    <message>
      <source>Сумма тиража: изменения (диапазон)</source>
      <translation>Draw sum: changes (range)</translation>
    </message>
    <message>
      <source>Сумма тиража: только четные</source>
      <translation>Draw sum: even only</translation>
    </message>
    <message>
      <source>Сумма тиража: только простые</source>
      <translation>Draw sum: prime only</translation>
    </message>
    <message>
      <source>Сумма тиража: диапазон %d (%d/%d)</source>
      <translation>Draw sum: range %d (%d/%d)</translation>
    </message>
    <message>
      <source>Сумма тиража: направление изменения</source>
      <translation>Draw sum: direction of change</translation>
    </message>
    <message>
      <source>Сумма тиража: все значения</source>
      <translation>Draw sum: all values</translation>
    </message>
    <message>
      <source>Число Варнела 1 (только разность)</source>
      <translation>Varnel number 1 (difference only)</translation>
    </message>
    <message>
      <source>Число Варнела 2 (разность + сложение, если {0,1})</source>
      <translation>Varnel number 2 (difference + addition if {0,1})</translation>
    </message>
    <message>
      <source>Числа Варнела 3 (динамический, только фильтр)</source>
      <translation>Varnel numbers 3 (dynamic, filter only)</translation>
    </message>
    <message>
      <source>Строку<byte value="xd" /><byte value="xd" /></source>
      <translation>The line<byte value="xd" /><byte value="xd" /></translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />невозможно добавить в сценарий!</source>
      <translation><byte value="xd" /><byte value="xd" />cannot be added to the scenario!</translation>
    </message>
    <message>
      <source>Наборов фильтров: </source>
      <translation>Filter sets: </translation>
    </message>
    <message>
      <source>, ставок сделано: </source>
      <translation>, stakes made: </translation>
    </message>
    <message>
      <source>, проверено: </source>
      <translation>, checked: </translation>
    </message>
    <message>
      <source>
Угадано чисел</source>
      <translation>
Numbers guessed</translation>
    </message>
    <message>
      <source>
Прибыль: </source>
      <translation>
Profit: </translation>
    </message>
    <message>
      <source>Номер тиража </source>
      <translation>Draw number </translation>
    </message>
    <message>
      <source> вне допустимых пределов (1..</source>
      <translation> is out of the allowed range (1..</translation>
    </message>
    <message>
      <source>Пропущено строк: </source>
      <translation>Lines skipped: </translation>
    </message>
    <message>
      <source>тираж с таким номером уже есть в архиве</source>
      <translation>a draw with this number is already in the archive</translation>
    </message>
    <message>
      <source>число полей не 8 и не 9</source>
      <translation>the number of fields is neither 8 nor 9</translation>
    </message>
    <message>
      <source>число вне пределов 0..255</source>
      <translation>a number outside 0..255</translation>
    </message>
    <message>
      <source>номер тиража не больше 0 или не число</source>
      <translation>the draw number is not above 0 or not a number</translation>
    </message>
    <message>
      <source>номер тиража больше </source>
      <translation>the draw number is greater than </translation>
    </message>
    <message>
      <source>Импорт тиражей из файла "</source>
      <translation>Importing draws from the file "</translation>
    </message>
    <message>
      <source>Экспорт тиражей в файл "</source>
      <translation>Exporting draws to the file "</translation>
    </message>
    <message>
      <source>текст не в кодировке UTF-8</source>
      <translation>the text is not UTF-8</translation>
    </message>
    <message>
      <source>неверные данные Base64</source>
      <translation>invalid Base64 data</translation>
    </message>
    <message>
      <source>Заменить рабочий сценарий сценарием "%s" (строк: %zu)?</source>
      <translation>Replace the working scenario with the scenario "%s" (lines: %zu)?</translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Текущий рабочий сценарий будет сохранён в файле "%s".</source>
      <translation><byte value="xd" /><byte value="xd" />The current working scenario will be saved in the file "%s".</translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Внимание! Загружаемый сценарий удаляет все ставки перед выполнением своих строк.</source>
      <translation><byte value="xd" /><byte value="xd" />Warning! The loaded scenario deletes all stakes before running its lines.</translation>
    </message>
    <message>
      <source>Количество скачанных комбинаций ( %zu ) отличается от ожидаемого значения ( %d )</source>
      <translation>The number of downloaded combinations ( %zu ) differs from the expected value ( %d )</translation>
    </message>
    <message>
      <source>Удаление из списка комбинаций </source>
      <translation>Removing the last </translation>
    </message>
    <message>
      <source> последних тиражей...</source>
      <translation> draws from the combinations list...</translation>
    </message>
    <message>
      <source> последних тиражей ( завершено </source>
      <translation> draws from the combinations list ( done </translation>
    </message>
    <message>
      <source>Поиск по архиву тиражей...</source>
      <translation>Searching the draws archive...</translation>
    </message>
    <message>
      <source>Выделенная комбинация не найдена архиве тиражей!</source>
      <translation>The selected combination was not found in the draws archive!</translation>
    </message>
    <message>
      <source>Выделенная комбинация найдена в следующих тиражах:<byte value="xd" /></source>
      <translation>The selected combination was found in the following draws:<byte value="xd" /></translation>
    </message>
    <message>
      <source>Комбинаций: 0</source>
      <translation>Combinations: 0</translation>
    </message>
    <message>
      <source>Тираж № </source>
      <translation>Draw No. </translation>
    </message>
    <message>
      <source> от </source>
      <translation> dated </translation>
    </message>
    <message>
      <source>, значения: </source>
      <translation>, values: </translation>
    </message>
    <message>
      <source>Вручную</source>
      <translation>Manual</translation>
    </message>
    <message>
      <source>Регуляр</source>
      <translation>Regular</translation>
    </message>
    <message>
      <source>Сценарий</source>
      <translation>Scenario</translation>
    </message>
    <message>
      <source>Система</source>
      <translation>System</translation>
    </message>
    <message>
      <source>Ошибка загрузки параметров экспортируемого поля ID="</source>
      <translation>Error loading the settings of the exported field ID="</translation>
    </message>
    <message>
      <source>Ошибка загрузки параметров экспорта из файла "</source>
      <translation>Error loading the export settings from the file "</translation>
    </message>
    <message>
      <source>Ошибка сохранения параметров экспорта в файле "</source>
      <translation>Error saving the export settings to the file "</translation>
    </message>
    <message>
      <source>по правому краю</source>
      <translation>right-aligned</translation>
    </message>
    <message>
      <source>по центру</source>
      <translation>centred</translation>
    </message>
    <message>
      <source>по левому краю</source>
      <translation>left-aligned</translation>
    </message>
    <message>
      <source>Не удалось найти пару идентификаторов "</source>
      <translation>Could not find the pair of markers "</translation>
    </message>
    <message>
      <source>" в тексте<byte value="xd" /><byte value="xd" />[</source>
      <translation>" in the text<byte value="xd" /><byte value="xd" />[</translation>
    </message>
    <message>
      <source>"%s" не является целым числом</source>
      <translation>"%s" is not an integer</translation>
    </message>
    <message>
      <source>"%s" не является числом</source>
      <translation>"%s" is not a number</translation>
    </message>
    <message>
      <source>Удалить все выделенные записи (всего будет удалено %d записи(ей))?</source>
      <translation>Delete all selected records (%d record(s) will be deleted)?</translation>
    </message>
    <message>
      <source>Ошибка чтения файла "</source>
      <translation>Error reading the file "</translation>
    </message>
    <message>
      <source>Запись со индексом %d в файле данных не найдена!</source>
      <translation>Record with index %d was not found in the data file!</translation>
    </message>
    <message>
      <source>Опции</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>Фильтр </source>
      <translation>Filter </translation>
    </message>
    <message>
      <source>Метод расчета статистики "%s" на найден!<byte value="xd" />%s<byte value="xd" /><byte value="xd" />Возможно, Вы отключили данных метод расчета либо использовали сценарий от другой модификации программы.</source>
      <translation>Statistics method "%s" not found!<byte value="xd" />%s<byte value="xd" /><byte value="xd" />You may have turned this method off or used a scenario from another edition of the program.</translation>
    </message>
    <message>
      <source>Некорректное описание фильтра: %s!</source>
      <translation>Invalid filter description: %s!</translation>
    </message>
    <message>
      <source>Вы задали слишком много вариантов фильтров - программа не сможет обработать их все!<byte value="xd" />Пожалуйста, уменьшите в каждом из фильтров количество вариантов длины выборки и глубины, а затем повторите попытку.<byte value="xd" /><byte value="xd" /></source>
      <translation>You have set too many filter variants - the program cannot process them all!<byte value="xd" />Please reduce the number of sample length and depth variants in each filter and try again.<byte value="xd" /><byte value="xd" /></translation>
    </message>
    <message>
      <source>Невозможно получить монопольный доступ к файлам данных!<byte value="xd" /><byte value="xd" />Причина: </source>
      <translation>Cannot get exclusive access to the data files!<byte value="xd" /><byte value="xd" />Reason: </translation>
    </message>
    <message>
      <source><byte value="xd" /><byte value="xd" />Возможные причины данной ошибки: <byte value="xd" /><byte value="xd" />1) Вы пытаетесь запустить вторую копию программы из одного и того же каталога. Корректная работа нескольких копий программы возможна только из разных каталогов.<byte value="xd" /><byte value="xd" />2) Для программы нет прав на запись в том каталоге, где она расположена. Например: в Windows 7 и выше по умолчанию запрещена запись в c:\Program Files.<byte value="xd" /><byte value="xd" />Программа будет закрыта!</source>
      <translation><byte value="xd" /><byte value="xd" />Possible causes of this error: <byte value="xd" /><byte value="xd" />1) You are trying to start a second copy of the program from the same folder. Several copies of the program work correctly only from different folders.<byte value="xd" /><byte value="xd" />2) The program has no write access to the folder it is in. For example, in Windows 7 and later writing to c:\Program Files is forbidden by default.<byte value="xd" /><byte value="xd" />The program will be closed!</translation>
    </message>
    <message>
      <source>Не отличается от случайной игры (95%)</source>
      <translation>No different from random play (95%)</translation>
    </message>
    <message>
      <source>Лучше случайной игры</source>
      <translation>Better than random play</translation>
    </message>
    <message>
      <source>Хуже случайной игры</source>
      <translation>Worse than random play</translation>
    </message>
    <message>
      <source>Ставок: </source>
      <translation>Stakes: </translation>
    </message>
    <message>
      <source>, ср. совпадений: </source>
      <translation>, avg. matches: </translation>
    </message>
    <message>
      <source> (случайно </source>
      <translation> (random </translation>
    </message>
    <message>
      <source>), разница </source>
      <translation>), difference </translation>
    </message>
    <message>
      <source>Ожидаемые значения совпадений</source>
      <translation>Expected match values</translation>
    </message>
    <message>
      <source>Абсолютные значения эффективности</source>
      <translation>Absolute efficiency values</translation>
    </message>
    <message>
      <source>Относительные значения эффективности</source>
      <translation>Relative efficiency values</translation>
    </message>
    <message>
      <source>Весь рейтинг — </source>
      <translation>Whole rating — </translation>
    </message>
    <message>
      <source>Размер файла рейтинга (</source>
      <translation>The rating file size (</translation>
    </message>
    <message>
      <source> байт) не кратен размеру записи (</source>
      <translation> bytes) is not a multiple of the record size (</translation>
    </message>
    <message>
      <source> байт).</source>
      <translation> bytes).</translation>
    </message>
    <message>
      <source>Рейтинг: </source>
      <translation>Rating: </translation>
    </message>
    <message>
      <source>Ошибка переименования / удаления временного файла ставок </source>
      <translation>Error renaming / deleting the temporary stakes file </translation>
    </message>
    <message>
      <source>Код: </source>
      <translation>Code: </translation>
    </message>
    <message>
      <source>Группа: </source>
      <translation>Group: </translation>
    </message>
    <message>
      <source>Особенности: </source>
      <translation>Features: </translation>
    </message>
    <message>
      <source>нет</source>
      <translation>none</translation>
    </message>
    <message>
      <source>
Описание метода не установлено.</source>
      <translation>
No description is set for the method.</translation>
    </message>
    <message>
      <source>Система для </source>
      <translation>The system for </translation>
    </message>
    <message>
      <source> чисел не найдена или не загружена на компьютер!</source>
      <translation> numbers was not found or was not downloaded to the computer!</translation>
    </message>
    <message>
      <source>Имя файла "%s" в описании обновления не является простым именем файла</source>
      <translation>The file name "%s" in the update description is not a plain file name</translation>
    </message>
    <message>
      <source>Диапазон </source>
      <translation>Range </translation>
    </message>
    <message>
      <source> (от </source>
      <translation> (from </translation>
    </message>
    <message>
      <source> и выше по оси Y) - суммы </source>
      <translation> and up on the Y axis) - sums </translation>
    </message>
    <message>
      <source>Неверные параметры системы: чисел %d, блок %d, комбинаций %d</source>
      <translation>Invalid system parameters: numbers %d, block %d, combinations %d</translation>
    </message>
    <message>
      <source>Пустая строка в списке комбинаций системы</source>
      <translation>Empty line in the combinations list of the system</translation>
    </message>
  </context>
</TS>
